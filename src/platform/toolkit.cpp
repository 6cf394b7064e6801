#include "toolkit.h"

#include "accessibility.h"
#include "thaitranslation.h"

#include <QPixmapCache>

namespace {

// Qt's styles key the pictures they cache by palette, and every window built
// with colours of its own brings new palettes, so each opening of such a
// window would leave pictures in the cache that are never drawn again. The
// windows are small and cheap to draw, so the program keeps no such pictures.
constexpr int PixmapCacheKiB = 0;

} // namespace

void setUpToolkit()
{
    installThaiTranslation();
    installAccessibility();
    QPixmapCache::setCacheLimit(PixmapCacheKiB);
}
