// The scope stack on its own: the locant queue's two ends, the record taken
// for the substituent after a blank, and a bracket whose records join the
// enclosing scope.
#include "xqiupac/scopestack.h"

#include <gtest/gtest.h>

#include <vector>

#include "xqiupac/parserfragments.h"

namespace {

using namespace XqIUPAC;

std::vector<LocantCode> QueuedLocants(const PendingAttachment* list) {
  std::vector<LocantCode> out;
  for (; list; list = list->next) out.push_back(list->locant);
  return out;
}

TEST(ScopeStack, LocantQueueTakesFromBothEnds) {
  ScopeStack scopes;
  EXPECT_EQ(scopes.TakeLocantTail(), 0u);  // empty queue
  EXPECT_EQ(scopes.TakeLocantHead(), 0u);
  for (LocantCode l : {11u, 12u, 13u}) scopes.QueueLocant(l);
  EXPECT_EQ(scopes.Top()->count, 3u);
  EXPECT_EQ(scopes.TakeLocantTail(), 13u);
  EXPECT_EQ(scopes.TakeLocantHead(), 11u);
  EXPECT_EQ(scopes.TakeLocantTail(), 12u);
  EXPECT_EQ(scopes.Top()->count, 0u);
  EXPECT_EQ(scopes.Top()->head, nullptr);
  EXPECT_EQ(scopes.Top()->tail, nullptr);
}

TEST(ScopeStack, WaitingRecordIsTheLastPlainOrLocatedOneFromTheMarker) {
  ScopeStack scopes;
  // Resolved list, newest first: 30 (after the blank), then 21, 20 from
  // before it; the marker points at 21.
  for (LocantCode l : {20u, 21u}) scopes.AddPending(nullptr, l, 1);
  scopes.MovePendingToResolved();
  scopes.Top()->marker = scopes.Top()->resolved;
  scopes.AddPending(nullptr, 30u, 1);
  scopes.MovePendingToResolved();
  EXPECT_EQ(scopes.TakeWaitingRecord(99u), nullptr);  // neither 21 nor 20 is plain or 99
  PendingAttachment* r = scopes.TakeWaitingRecord(20u);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->locant, 20u);
  delete r;
  EXPECT_EQ(QueuedLocants(scopes.Top()->resolved), (std::vector<LocantCode>{30u, 21u}));
  r = scopes.TakeWaitingRecord(21u);  // the record at the marker itself
  ASSERT_NE(r, nullptr);
  delete r;
  EXPECT_EQ(scopes.Top()->marker, nullptr);
  EXPECT_EQ(QueuedLocants(scopes.Top()->resolved), (std::vector<LocantCode>{30u}));
  // A role (no locant) is taken whatever locant is asked for.
  scopes.Top()->marker = scopes.Top()->resolved;
  scopes.Top()->resolved->locant = Role::MostHydrogens;
  r = scopes.TakeWaitingRecord(55u);
  ASSERT_NE(r, nullptr);
  delete r;
  EXPECT_EQ(scopes.Top()->resolved, nullptr);
}

TEST(ScopeStack, GroupingBracketJoinsItsRecordsToTheEnclosingScope) {
  ScopeStack scopes;
  scopes.AddPending(nullptr, 1u, 1);
  scopes.MovePendingToResolved();
  NameScope* outer = scopes.Top();
  scopes.Push(0, nullptr);
  EXPECT_FALSE(scopes.InOutermost());
  for (LocantCode l : {2u, 3u}) scopes.AddPending(nullptr, l, 1);
  scopes.MovePendingToResolved();
  scopes.PopJoiningResolved();
  EXPECT_EQ(scopes.Top(), outer);
  EXPECT_TRUE(scopes.InOutermost());
  EXPECT_EQ(QueuedLocants(outer->resolved), (std::vector<LocantCode>{3u, 2u, 1u}));
  EXPECT_EQ(scopes.CountResolved(), 3u);
  PendingAttachment* newest = scopes.TakeNewestResolved();
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->locant, 3u);
  delete newest;
  EXPECT_EQ(scopes.CountResolved(), 2u);
}

}  // namespace
