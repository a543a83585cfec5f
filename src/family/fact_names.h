// The English names of the facts' tags ("BIRT": "Birth"), as the command line prints them and
// the windows translate them.
#pragma once

#include <string_view>

// The fact's name; the tag itself for a tag without one.
std::string_view FactName(std::string_view tag);
