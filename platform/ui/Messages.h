#pragma once

#include <QString>

#include <exception>

namespace platform {

enum class MessageKind { Plain, Information, Error };

/// A modal box with one OK button. The text is never read as markup; a carriage return breaks the
/// line. Without a caption the application's title is used.
void showMessage(const QString& text, MessageKind kind = MessageKind::Plain,
                 const QString& caption = {});
/// A modal question with Yes and No. True for Yes.
bool confirm(const QString& question);

/// What to tell the user about a failure, which may be null.
QString failureText(const std::exception* failure);

} // namespace platform
