/*
 * Supplies widgets whose events end in replaceable handlers. Edit asks its handler before it
 * accepts a character, and RadioGroup reports a choice once. DataLabel follows a data source, and
 * MouseEvents adds mouse handlers to a control of any class. The handlers run inside
 * Application::guard(), except where performClick() is called directly.
 */
#include "platform/ui/Controls.h"

#include "platform/data/DataSource.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>

namespace platform {

QIcon standardIcon(const QString& name)
{
    return QIcon(":/icons/" + name + ".svg");
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    if (passes(typedCharacter(*event)))
        QLineEdit::keyPressEvent(event);
}

void Edit::inputMethodEvent(QInputMethodEvent* event)
{
    // Accented letters arrive this way, from the dead keys of a Spanish keyboard.
    const QString typed = event->commitString();
    // One refused character discards the whole committed text. The event is still passed on, so
    // that the base class can end the composition.
    if (!std::all_of(typed.begin(), typed.end(), [this](QChar key) { return passes(key); }))
        event->setCommitString({});
    QLineEdit::inputMethodEvent(event);
}

bool Edit::passes(QChar key)
{
    if (key.isNull() || !onKeyPress)
        return true;
    // A handler refuses a character by setting it to null. If it throws, guard() reports that, and
    // the key counts as the handler left it.
    application().guard(this, [&] { onKeyPress(key); });
    return !key.isNull();
}

RadioGroup::RadioGroup(const QString& caption, const QStringList& items)
    : QGroupBox(caption), m_buttons(new QButtonGroup(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 2, 0, 2);
    row->setSpacing(0);
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items[index]);
        // The item's index serves as the button's id, which lets itemIndex() return checkedId()
        // directly. That is -1 while nothing is chosen.
        m_buttons->addButton(button, index);
        row->addWidget(button);
    }
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A change toggles two buttons, one off and one on, and only the second is announced.
        if (checked)
            emit itemSelected();
    });
}

int RadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An index without a button is ignored and leaves the choice as it was. A real change made
    // here also emits itemSelected().
    if (QAbstractButton* button = m_buttons->button(index))
        button->setChecked(true);
}

QList<QAbstractButton*> RadioGroup::buttons() const
{
    return m_buttons->buttons();
}

Panel::Panel(const QString& caption) : QLabel(caption)
{
    // Without this, a caption that looks like markup would be rendered as rich text.
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    // The text must not decide the window's size.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void Panel::setColor(Color color)
{
    // The colour is kept as given, since the palette holds only the converted value.
    m_color = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, toQColor(color));
    setPalette(colors);
}

DataLabel::DataLabel(DataSource* source, const Name& field)
{
    setTextFormat(Qt::PlainText);
    // The text is set only when the source signals a change, and it is emptied when no data set is
    // open.
    bindEvent(source, &DataSource::changed, this, [=, this] {
        DataSet* rows = source->openDataSet();
        setText(rows ? rows->value(field).toText() : QString());
    });
}

GlyphButton::GlyphButton(const QString& caption) : QPushButton(caption)
{
    // Otherwise Enter in a dialog could press this button merely because it has the focus.
    setAutoDefault(false);
    bindEvent(this, &QPushButton::clicked, this, [this] { performClick(); });
}

void GlyphButton::setGlyph(const QPixmap& bitmap, int glyphs)
{
    // A square bitmap holds one picture, whatever count its button was given.
    const int count = bitmap.width() > bitmap.height() ? glyphs : 1;
    // A bitmap of 32 by 16 with 2 glyphs gives pictures of 16 by 16: the first is the normal icon,
    // and the second, from x = 16, the disabled one. Further pictures are not used.
    const QSize size(bitmap.width() / count, bitmap.height());
    QIcon icon(bitmap.copy(QRect({0, 0}, size)));
    if (count > 1)
        icon.addPixmap(bitmap.copy(QRect({size.width(), 0}, size)), QIcon::Disabled);
    setIcon(icon);
    setIconSize(size);
}

void GlyphButton::performClick()
{
    if (onClick)
        onClick();
}

MouseEvents::MouseEvents(QWidget* control) : QObject(control)
{
    control->installEventFilter(this);
}

MouseEvents& MouseEvents::of(QWidget* control)
{
    // Only direct children are searched, or a container would be given the events object of a
    // control inside it. Repeated calls for one control share the same object.
    auto* events = control->findChild<MouseEvents*>({}, Qt::FindDirectChildrenOnly);
    return events ? *events : *new MouseEvents(control);
}

bool MouseEvents::eventFilter(QObject* control, QEvent* event)
{
    // A copy is called, so a handler may assign a new one to its own slot while it runs.
    std::function<void(QObject*)> handler;
    if (event->type() == QEvent::Enter)
        handler = onEnter;
    else if (event->type() == QEvent::Leave)
        handler = onLeave;
    else if (event->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
             static_cast<QWidget*>(control)->isEnabled())
        handler = onClick;

    if (handler)
        application().guard(control, [&] { handler(control); });
    // The control still handles the event itself.
    return false;
}

} // namespace platform
