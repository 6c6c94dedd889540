// Progress of a long run on the standard error stream: a dot for every so
// many items, a count line for every so many more, and a total at the end.
#ifndef XQSYSTEM_XQPROGRESSDOTS_H
#define XQSYSTEM_XQPROGRESSDOTS_H

#include <string>

namespace XqSystem {

class XqProgressDots {
public:
  // Disabled (no dots, no count lines) when either interval is 0.
  XqProgressDots(unsigned lineInterval, unsigned dotInterval, const char* itemName);

  void Add(unsigned n = 1);
  // Prints the total, also when disabled.
  void Finish();

private:
  unsigned m_lineInterval;
  unsigned m_dotInterval;
  unsigned m_total = 0;
  unsigned m_lineCount = 0;
  unsigned m_lineProgress = 0;
  unsigned m_pending = 0;
  std::string m_itemName;
  bool m_disabled;
};

} // namespace XqSystem

#endif
