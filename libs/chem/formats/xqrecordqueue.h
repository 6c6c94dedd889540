// The bounded queue of records between the threads of a threaded molecule
// stream: producers wait while it is full, consumers while it is empty.
#ifndef XQCHEM_XQRECORDQUEUE_H
#define XQCHEM_XQRECORDQUEUE_H

#include <string>
#include <vector>

#include "xqplatform/xqthread.h"

namespace XqChem {

class XqRecordQueue {
 public:
  explicit XqRecordQueue(unsigned capacity);
  XqRecordQueue(const XqRecordQueue&) = delete;
  XqRecordQueue& operator=(const XqRecordQueue&) = delete;
  // Records still queued are the owner's to delete first (Pop them).
  ~XqRecordQueue() = default;

  // Queues a record (taking it over), waiting while the queue is full;
  // false when the queue is closed, and the caller keeps the record. A null
  // record closes the queue and wakes every waiter; false.
  bool Push(std::string* record);
  // Takes the next record, waiting while the queue is empty; null once the
  // queue is empty and closed.
  std::string* Pop();
  // As Pop, but the record stays queued.
  std::string* Peek();

  unsigned GetCapacity() const { return m_capacity; }

 private:
  // Waiters are woken when the count crosses the half-full mark, and also
  // when the first record arrives in an empty queue or the first slot frees
  // in a full one, so that no thread sleeps while its work is waiting.
  std::string* Take(bool remove);

  const unsigned m_capacity;
  const unsigned m_threshold;
  std::vector<std::string*> m_slots;
  unsigned m_count = 0;
  unsigned m_read = 0;
  unsigned m_write = 0;
  bool m_closed = false;
  XqPlatform::XqCondition m_condition;
};

}  // namespace XqChem

#endif  // XQCHEM_XQRECORDQUEUE_H
