// Input and output streams that read or write through another stream.
#include "xqplatform/xqmemstream.h"

namespace XqPlatform {

// ---- input wrapper ----

xqiwrapperstream::xqiwrapperstream() noexcept { closedstate(); }

xqiwrapperstream::xqiwrapperstream(xqistream* source, bool owns) : xqiwrapperstream() {
  open(source, owns);
}

// The derived part is already gone here, so on_close reaches this class's empty version; a derived
// class with its own must call close from its own destructor.
xqiwrapperstream::~xqiwrapperstream() { xqiwrapperstream::close(); }

void xqiwrapperstream::on_close() {}

bool xqiwrapperstream::on_attach(xqistream*) { return true; }

bool xqiwrapperstream::open(xqistream* source, bool owns) {
  // Handing in the source already attached changes nothing, the ownership flag included. Going on
  // to close would delete an owned source that is about to be used.
  if (source == m_source && source) return !m_eof;
  close();
  m_source = source;
  m_owns = owns;
  m_error = false;
  if (source && !source->eof()) m_eof = !on_attach(source);
  return !m_eof;
}

void xqiwrapperstream::close() {
  // The hook runs while m_source is still attached, so it can still use the source.
  on_close();
  if (m_owns) delete m_source;
  m_source = nullptr;
  m_owns = false;
  closedstate();
}

bool xqiwrapperstream::do_close() {
  close();
  return true;
}

bool xqiwrapperstream::fill() {
  if (!m_source) {
    m_cur = m_end;
    m_eof = true;
    return false;
  }
  const std::size_t n = m_source->read(ownbuf(), BufferSize);
  // The old window's length has to be added before its pointers are replaced: after a window of
  // 4096 bytes at position 0, the new one starts at 4096.
  m_pos += m_end - m_start;
  m_start = m_cur = ownbuf();
  m_end = m_start + n;
  // Zero bytes mean either the end or a failure, and only the source's error flag tells them
  // apart.
  if (n == 0) {
    if (m_source->error()) m_error = true;
    m_eof = true;
    return false;
  }
  return true;
}

bool xqiwrapperstream::do_seek(int64_t target) {
  if (!m_source || !m_source->seek(target)) return false;
  // The window is emptied first, so the refill adds 0 to m_pos and the target stands. A target
  // with no bytes after it makes fill, and so the seek, return false.
  m_start = m_cur = m_end = ownbuf();
  m_pos = target;
  m_eof = false;
  return fill();
}

uint64_t xqiwrapperstream::size() {
  if (!m_source) return 0;
  return m_source->sizeknown() ? m_source->cachedsize() : m_source->size();
}

// ---- output wrapper ----

xqowrapperstream::xqowrapperstream() noexcept {
  writablestate();
  m_sizeknown = true;
}

xqowrapperstream::xqowrapperstream(xqostream* target, bool owns) : xqowrapperstream() {
  open(target, owns);
}

xqowrapperstream::~xqowrapperstream() { xqowrapperstream::close(); }

void xqowrapperstream::on_close() {}

bool xqowrapperstream::on_attach(xqostream*) { return true; }

bool xqowrapperstream::open(xqostream* target, bool owns) {
  if (target == m_target && target) return !m_eof;
  close();
  m_target = target;
  m_owns = owns;
  m_error = false;
  if (target && !target->eof()) {
    writablestate();
    m_eof = !on_attach(target);
  }
  return !m_eof;
}

bool xqowrapperstream::close() {
  // Waiting bytes go out before on_close, so anything the hook writes to the target follows them.
  if (m_target) flush();
  on_close();
  if (m_target) {
    // Flushes what on_close may have written, before an owned target is deleted.
    if (!m_target->flush() && m_target->error()) m_error = true;
    if (m_owns) delete m_target;
  }
  m_target = nullptr;
  m_owns = false;
  resetwindow();
  m_eof = true;
  return !m_error;
}

void xqowrapperstream::do_close() { close(); }

bool xqowrapperstream::flush() {
  if (!m_target) return false;
  const std::size_t n = static_cast<std::size_t>(m_cur - m_start);
  // A short write counts as a failure. The window is then closed below, so later writes find no
  // room.
  if (n > 0 && m_target->write(m_start, n) < n) m_error = true;
  // A false flush alone is not taken as an error, since a stream can also return it for being at
  // its end.
  if (!m_target->flush() && m_target->error()) m_error = true;
  m_pos += static_cast<int64_t>(n);
  m_cur = m_start;
  if (m_error) {
    m_end = m_start;
    m_eof = true;
  }
  return !m_error;
}

bool xqowrapperstream::do_seek(int64_t target) {
  if (!m_target) return false;
  // The waiting bytes belong to the old position, so they are written before the target moves.
  flush();
  if (!m_target->seek(target)) return false;
  m_pos = target;
  return true;
}

uint64_t xqowrapperstream::size() {
  if (!m_target) return 0;
  return m_target->sizeknown() ? m_target->cachedsize() : m_target->size();
}

}  // namespace XqPlatform
