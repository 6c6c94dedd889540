// The bounded record queue of the threaded molecule streams.
#include "xqrecordqueue.h"

namespace XqChem {

// Bounded hand-over of record pointers between threads, kept as a ring buffer under one condition
// lock. Push and Take wait in loops that test the count again after each wake-up, and closing ends
// both waits. Records queued before the close can still be taken. A capacity of 0 becomes 1.
XqRecordQueue::XqRecordQueue(unsigned capacity)
    : m_capacity(capacity ? capacity : 1), m_threshold(capacity / 2), m_slots(m_capacity, nullptr) {}

bool XqRecordQueue::Push(std::string* record) {
  m_condition.Lock();
  if (!record) {
    m_closed = true;
    m_condition.Broadcast();
    m_condition.Unlock();
    return false;
  }
  while (m_count == m_capacity && !m_closed) m_condition.Wait();
  if (m_closed) {
    m_condition.Unlock();
    return false;
  }
  m_slots[m_write] = record;
  m_write = (m_write + 1) % m_capacity;
  ++m_count;
  if (m_count > m_threshold || m_count == 1) m_condition.Broadcast();
  m_condition.Unlock();
  return true;
}

std::string* XqRecordQueue::Take(bool remove) {
  m_condition.Lock();
  while (m_count == 0 && !m_closed) m_condition.Wait();
  std::string* record = nullptr;
  if (m_count > 0) {
    record = m_slots[m_read];
    if (remove) {
      m_slots[m_read] = nullptr;
      m_read = (m_read + 1) % m_capacity;
      --m_count;
    }
  }
  // Take(true) on a full queue of 8 leaves 7, so 7 + 1 == 8 wakes the waiting producers.
  if (m_count < m_threshold || (remove && m_count + 1 == m_capacity)) m_condition.Broadcast();
  m_condition.Unlock();
  return record;
}

std::string* XqRecordQueue::Pop() { return Take(true); }

std::string* XqRecordQueue::Peek() { return Take(false); }

}  // namespace XqChem
