// Dots and count lines on xqstderr.
#include "xqsystem/xqprogressdots.h"

#include "xqplatform/xqfstream.h"

namespace XqSystem {

using XqPlatform::xqendl;
using XqPlatform::xqflush;
using XqPlatform::xqstderr;

// Reports progress on xqstderr. Add prints a dot for each full dot interval and a count line once
// the dots reach the line interval. Finish prints the total, which is counted even when a zero
// interval disables the dots.
XqProgressDots::XqProgressDots(unsigned lineInterval, unsigned dotInterval, const char* itemName)
    : m_lineInterval(lineInterval),
      m_dotInterval(dotInterval),
      m_itemName(itemName != nullptr ? itemName : ""),
      m_disabled(lineInterval == 0 || dotInterval == 0) {}

void XqProgressDots::Add(unsigned n) {
  m_total += n;
  if (m_disabled) return;
  m_pending += n;
  while (m_pending >= m_dotInterval) {
    // The remainder waits for the next call: with an interval of 10, adding 25 prints two dots and
    // keeps 5.
    m_pending -= m_dotInterval;
    xqstderr << "." << xqflush;
    m_lineProgress += m_dotInterval;
    if (m_lineProgress >= m_lineInterval) {
      m_lineCount += m_lineInterval;
      m_lineProgress = 0;
      xqstderr << " " << m_lineCount << " " << m_itemName << " processed." << xqendl;
    }
  }
}

void XqProgressDots::Finish() {
  xqstderr << "\nTotal: " << m_total << " " << m_itemName << " processed." << xqendl;
}

} // namespace XqSystem
