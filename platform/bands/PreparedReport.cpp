/*
 * Builds, copies and scales pages. Texts are only ranges in their page's one character buffer, so
 * copying a text means giving it a new range, while moving or scaling leaves ranges alone.
 */
#include "platform/bands/PreparedReport.h"

namespace bands {

void Page::addText(double x, double y, Font font, QStringView text)
{
    // The entry comes before the append, since the buffer's old length is its start: after "Total"
    // on an empty page, the next text starts at 5.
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
    // Image numbers stay as they are, so both pages must use the same list of images.
    for (const Picture& picture : other.pictures)
        pictures.push_back({picture.area.translated(offset), picture.image});
    for (const TextLine& line : other.texts)
        addText(line.x + offset.x(), line.y + offset.y(), line.font, other.textOf(line));
}

void Page::shrink(double factor, QPointF corner)
{
    const auto place = [&](float& x, float& y) {
        x = float(corner.x() + x * factor);
        y = float(corner.y() + y * factor);
    };
    for (Box& box : boxes) {
        place(box.x, box.y);
        box.width *= float(factor);
        box.height *= float(factor);
    }
    for (Picture& picture : pictures)
        picture.area = {corner + picture.area.topLeft() * factor, picture.area.size() * factor};
    for (TextLine& line : texts) {
        place(line.x, line.y);
        line.font.points *= float(factor);
    }
}

} // namespace bands
