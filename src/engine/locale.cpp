#include "engine/locale.h"

namespace kelmorath {

CLocale::CLocale() {
    // Made once and never freed, since a thread may be in it until the process ends.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    outer_ = uselocale(c);
}

CLocale::~CLocale() {
    uselocale(outer_);
}

} // namespace kelmorath
