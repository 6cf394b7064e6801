#include "toolkit.h"

#include "accessibility.h"
#include "thaitranslation.h"

#include <QPixmapCache>

namespace {

// Qt's styles key the pictures they cache by palette, and every window built
// with colours of its own brings new palettes: each opening of such a window
// left pictures in the cache that were never drawn again, and the program's
// memory kept growing as the learner opened and closed windows. The windows
// are small and cheap to draw, so the program keeps no such pictures.
constexpr int PixmapCacheKiB = 0;

} // namespace

void setUpToolkit()
{
    installThaiTranslation();
    installAccessibility();
    QPixmapCache::setCacheLimit(PixmapCacheKiB);
}
