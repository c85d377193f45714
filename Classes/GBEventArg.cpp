/*
 * Reports an argument read as the wrong type, but lets an event without argument pass silently.
 */
#include "Classes/GBEventArg.h"

#include "tarsex/tarsex_utils/Log.h"

void GBEventArg::reportMismatch(std::source_location caller) const {
    if (!m_value.has_value()) return;
    Log::assertError({"event argument of type '%s' is read as another type.", caller}, m_value.type().name());
}
