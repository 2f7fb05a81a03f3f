/*
 * Holds one text that SetParams replaces and GetParams hands out without clearing it.
 */
#include "velmar/Libraries.h"

#include "platform/os/WideText.h"

namespace {

QString launchValue;

} // namespace

void GetParams(char16_t** value)
{
    platform::assignWide(value, launchValue);
}

void SetParams(const char16_t* value)
{
    launchValue = platform::fromWide(value);
}
