// SD files (code 9): molfile records followed by data items and "$$$$".
// Reading goes through the molfile reader, whose properties block hands the
// data items to XqReadSDDataItem.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "xqchem/xqmdl.h"
#include "xqchem/xqsddata.h"
#include "xqformattable.h"

namespace XqChem {

using XqPlatform::xqistream;
using XqPlatform::xqostream;

namespace {

// The next byte without consuming it, or -1 at the end.
int PeekByte(xqistream& is) {
  const int c = is.get();
  if (c >= 0) is.seek(static_cast<int64_t>(is.tell()) - 1);
  return c;
}

}  // namespace

void XqWriteSDDataItems(xqostream& os, const XqMolBase& mol) {
  std::unique_ptr<XqSystem::XqIterBase<XqSDDataPair>> it(XqSDTagPairs(mol));
  for (; it && it->IsValid(); it->Increment()) {
    const XqSDDataPair& item = it->Current();
    os << "> <" << item.tag << ">";
    os.put('\n');
    if (!item.value.empty()) {
      os << item.value;
      os.put('\n');
    }
    os.put('\n');
  }
  os << "$$$$";
  XqPlatform::xqendl(os);
}

bool XqReadSDDataItem(xqistream& is, const char* itemLine, XqMolBase& mol,
                      const std::string& titleTag) {
  thread_local std::vector<char> buf(4097);
  if (!is.getline(buf.data(), buf.size())) return false;
  std::string value(buf.data());
  std::string last = value;
  for (;;) {
    const int c = PeekByte(is);
    // An item that ends with the input keeps its value: the record is
    // complete even without the closing empty line.
    if (c < 0) break;
    if (c == '\n' || c == '\r') {
      is.skipline();
      break;
    }
    if (c == '$' || c == '>') break;
    if (!is.getline(buf.data(), buf.size())) break;
    value += '\n';
    value += buf.data();
    last = buf.data();
  }
  const char* open = std::strchr(itemLine, '<');
  const char* close = open ? std::strrchr(open + 1, '>') : nullptr;
  if (!open || !close) return true;
  const std::string tag(open + 1, close);
  XqAppendSDTag(mol, tag, value);
  if (!titleTag.empty() && tag == titleTag) mol.SetTitle(last);
  return true;
}

int XqWriteSDRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  XqPrepareMDLOutput(mol, flavor);
  XqWriteMDLMolecule(os.GetCurrent(), mol, flavor & XqMDLWriteFlag::WriterBits);
  XqWriteSDDataItems(os.GetCurrent(), mol);
  return 0;
}

}  // namespace XqChem
