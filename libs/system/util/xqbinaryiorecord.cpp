// Size-prefixed records of objects that know their own binary form.
#include "xqsystem/xqbinaryio.h"

#include "xqplatform/xqfstream.h"
#include "xqplatform/xqstream.h"

namespace XqSystem {

using XqPlatform::xqendl;
using XqPlatform::xqistream;
using XqPlatform::xqostream;

// Writes an object as a 4-byte size followed by its own bytes, and reads it back. BinarySize is
// asked before BinaryWrite runs, so the two must agree.
xqostream& operator<<(xqostream& out, const XqBinaryIO& obj) {
  const unsigned size = obj.BinarySize();
  XqBinaryIOWrite(out, &size, 4, 1);
  obj.BinaryWrite(out);
  return out;
}

xqistream& operator>>(xqistream& in, XqBinaryIO& obj) {
  unsigned size = 0;
  XqBinaryIORead(in, &size, 4, 1);
  const unsigned read = obj.BinaryRead(in);
  // The size serves as a check only: a mismatch is reported, and the stream stays where BinaryRead
  // left it.
  if (read != size) {
    XqPlatform::xqstderr << "WARNING operator>>(xqistream& istr, XqBinaryIO& obj) " << xqendl;
    XqPlatform::xqstderr << "Record size (" << size << ") is not equal to number of bytes read ("
                         << read << ")" << xqendl;
  }
  return in;
}

} // namespace XqSystem
