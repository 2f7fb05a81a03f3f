#include "platform/bands/PreparedReport.h"

namespace bands {

void Page::addText(double x, double y, Font font, QStringView text)
{
    texts.push_back({float(x), float(y), font, int(characters.size()), int(text.size())});
    characters += text;
}

void Page::add(const Page& other, QPointF offset)
{
    for (Box box : other.boxes) {
        box.x += float(offset.x());
        box.y += float(offset.y());
        boxes.push_back(box);
    }
    for (const Picture& picture : other.pictures)
        pictures.push_back({picture.area.translated(offset), picture.image});
    for (const TextLine& line : other.texts)
        addText(line.x + offset.x(), line.y + offset.y(), line.font, other.textOf(line));
}

} // namespace bands
