// The header's link to the parameter interface: its settings text.
#include "xqsystem/xqheader.h"

#include "xqplatform/xqmemstream.h"

namespace XqSystem {

// Settings writer of the parameter interface; it writes "#Interface
// settings" and the current parameter values as text.
bool XqWriteInterfaceSettings(const XqInterface& itf, XqPlatform::xqostream& out,
                              bool withDefaults);

namespace {

std::string InterfaceSettings(const XqInterface& itf) {
  XqPlatform::xqosstream text;
  XqWriteInterfaceSettings(itf, text, true);
  return text.str();
}

} // namespace

XqHeader::XqHeader(int argc, char** argv, const char* program, const char* version,
                   const char* comment, const XqInterface& itf, const XqHeader* previous)
    : XqHeader(argc, argv, program, version, comment, InterfaceSettings(itf), previous) {}

void XqHeader::SetInterfaceSettings(const XqInterface& itf) {
  SetText("itf", InterfaceSettings(itf));
}

} // namespace XqSystem
