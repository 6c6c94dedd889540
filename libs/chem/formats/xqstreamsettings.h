// The checks behind SetFormat and SetFlavor of the molecule streams, plain
// and threaded alike: each warns through the message handler and gives false
// when the setting cannot be used, so that the stream keeps its old one.
#ifndef XQCHEM_XQSTREAMSETTINGS_H
#define XQCHEM_XQSTREAMSETTINGS_H

namespace XqChem {

// A format that input streams read.
bool XqCheckInputFormat(unsigned format);
// A reading flavor of a format that input streams read.
bool XqCheckInputFlavor(unsigned format, unsigned flavor);
// A format that output streams write.
bool XqCheckOutputFormat(unsigned format);
// A writing flavor of a format that output streams write.
bool XqCheckOutputFlavor(unsigned format, unsigned flavor);

}  // namespace XqChem

#endif  // XQCHEM_XQSTREAMSETTINGS_H
