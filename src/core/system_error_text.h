#pragma once

#include "core/source_text.h"

#include <QString>

namespace klarvis {

namespace datafile {
struct WriteResult;
}

// The user's words, in the interface's language, for what the system answered to a file
// operation (an errno value): the system's own text would be in the system's language beside the
// interface's. Empty for 0. The log keeps the system's text.
QString systemErrorText(int error);
// The same, untranslated, for a text that is shown in the language of the moment.
SourceText systemErrorSource(int error);

// Why a write failed, for the user: the folder that could not be made, another account's file at
// the name (named), the system's answer in the user's words, else what the writer said; empty for
// a write that succeeded.
QString writeFailureText(const datafile::WriteResult& written);

} // namespace klarvis
