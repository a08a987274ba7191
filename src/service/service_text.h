#pragma once

#include <QString>

namespace klarvis::servicetext {

// Texts that come from the support and update service and reach the screen. The service is
// outside our control: its texts may carry characters that reorder or break the surrounding
// text, and may be of any length.

// More than this is no message to read: the rest is cut, with a mark.
constexpr qsizetype kMaxShownLength = 300;

// Without invisible format characters (direction marks, embeddings, overrides and isolates, zero
// width blanks, the byte order mark), lone surrogates and control characters; each run of blanks, line breaks and tabs becomes one blank, and the ends are trimmed.
QString withoutControls(const QString& text);

// Without invisible format characters, lone surrogates and the control characters that are no
// line break or tab: for a text whose lines carry meaning, such as Markdown.
QString withoutDirectionControls(const QString& text);

// withoutControls, cut to `maxLength` characters with "…" as the last one when longer. Only as
// much of `text` is looked at as the result needs.
QString forDisplay(const QString& text, qsizetype maxLength = kMaxShownLength);

} // namespace klarvis::servicetext
