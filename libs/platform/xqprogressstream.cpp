// Input wrapper that reports reading progress to a tracer.
#include "xqplatform/xqmemstream.h"

namespace XqSystem {

// Passes reads through to a source stream and tells a tracer how far reading has come. Each
// successful refill first reports the count reached before it, then moves the count on. When the
// source is itself a wrapper, the total and the position come from the stream inside it; otherwise
// the count grows by whole buffers.
XqTracer::~XqTracer() = default;

xqprogressstream::xqprogressstream(XqPlatform::xqistream* source, bool owns, XqTracer* tracer,
                                   bool ownsTracer)
    : xqiwrapperstream(source, owns) {
  settracer(tracer, ownsTracer);
  m_inner = dynamic_cast<XqPlatform::xqiwrapperstream*>(source);
  XqPlatform::xqistream* measured = m_inner ? m_inner->source() : source;
  if (measured) m_total = measured->sizeknown() ? measured->cachedsize() : measured->size();
}

xqprogressstream::~xqprogressstream() {
  if (m_ownsTracer) delete m_tracer;
  m_tracer = nullptr;
}

void xqprogressstream::settracer(XqTracer* tracer, bool owns) {
  // The same tracer may be handed in again just to change its ownership, so it is deleted only
  // when a different one replaces it.
  if (m_ownsTracer && m_tracer != tracer) delete m_tracer;
  m_tracer = tracer;
  m_ownsTracer = owns;
}

bool xqprogressstream::fill() {
  if (!xqiwrapperstream::fill()) return false;
  // Progress is reported in units of 256 bytes: 1024 of 4096 arrives as 4 of 16. A count of 0 is
  // not reported.
  if (m_tracer && m_count != 0)
    m_tracer->Update(static_cast<unsigned>(m_count / 256), static_cast<unsigned>(m_total / 256));
  if (m_inner && m_inner->source())
    m_count = m_inner->source()->tell();
  else
    m_count += BufferSize;
  return true;
}

bool xqprogressstream::do_seek(int64_t target) {
  // The count restarts at the target; the refill of the seek moves it on.
  const uint64_t saved = m_count;
  m_count = static_cast<uint64_t>(target);
  if (xqiwrapperstream::do_seek(target)) return true;
  m_count = saved;
  return false;
}

}  // namespace XqSystem
