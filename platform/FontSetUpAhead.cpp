#include "FontSetUpAhead.h"

#include <system_error>

#ifdef ORVANTA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontSetUpAhead::FontSetUpAhead()
{
#ifdef ORVANTA_HAVE_FONTCONFIG
    try {
        // Thread-safe: should the toolkit ask first, each builds the configuration and one is kept.
        m_thread = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // The toolkit reads it itself.
    }
#endif
}
