// The text that ends the "not a legal setting" messages: what a parameter
// accepts, one line each.
#ifndef XQSYSTEM_INTERFACE_LEGALITYLIST_H
#define XQSYSTEM_INTERFACE_LEGALITYLIST_H

#include <string>

#include "xqsystem/xqparameter.h"

namespace XqSystem {

std::string XqLegalityList(const XqParameter& param);

}  // namespace XqSystem

#endif  // XQSYSTEM_INTERFACE_LEGALITYLIST_H
