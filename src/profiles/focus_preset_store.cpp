#include "profiles/focus_preset_store.h"

namespace klarvis {

FocusPresetStore::FocusPresetStore(QObject* parent)
    : QObject(parent)
{
}

} // namespace klarvis
