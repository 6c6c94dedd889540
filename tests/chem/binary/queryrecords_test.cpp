// Expression and query-molecule records: payload bytes by expression kind,
// trees that round-trip, the kinds the format does not carry, the
// expressions of a whole query, and queries that match as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "binary_test_util.h"
#include "xqchem/xqbqueryrecords.h"
#include "xqchem/xqbrecords.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmatch.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqqmolhandle.h"
#include "xqchem/xqsmarts.h"
#include "xqchem/xqsubsearch.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestcapture.h"
#include "xqtestfiles.h"
#include "xqtestmol.h"

using namespace XqChem;
using XqSystem::XqBReturn;

namespace {

using XqTest::Bytes;

using XqTest::StandardXqBHandler;

const std::string kExprTag = Bytes({0, 0x8A}) + "XqExprBase";

std::string WriteExpr(const XqExprBase& e) {
  XqPlatform::xqosstream os;
  EXPECT_TRUE(XqSystem::XqBWriteTypedObject<XqExprBase>(os, e, StandardXqBHandler()));
  return os.str();
}

// The payload of one "XqExprBase" record (its length fits one byte here).
std::string PayloadOf(const std::string& record) {
  EXPECT_EQ(record.substr(0, kExprTag.size()), kExprTag);
  EXPECT_EQ(static_cast<unsigned char>(record[kExprTag.size()]) & 0x80, 0x80);
  return record.substr(kExprTag.size() + 1);
}

std::string ExprRecord(const std::string& payload) {
  return kExprTag + Bytes({static_cast<int>(0x80 | payload.size())}) + payload;
}

XqBReturn ReadExpr(const std::string& bytes, std::unique_ptr<XqExprBase>& out) {
  XqPlatform::xqisstream is(bytes);
  XqExprBase* e = nullptr;
  const XqBReturn status = XqSystem::XqBReadTypedObject<XqExprBase*>(is, e, StandardXqBHandler());
  out.reset(e);
  return status;
}

// A text of a tree, written for these tests from the classes themselves.
std::string Text(const XqExprBase* e) {
  if (!e) return "null";
  if (auto* x = dynamic_cast<const XqAndExpr*>(e))
    return "And(" + Text(x->GetLeft()) + "," + Text(x->GetRight()) + ")";
  if (auto* x = dynamic_cast<const XqOrExpr*>(e))
    return "Or(" + Text(x->GetLeft()) + "," + Text(x->GetRight()) + ")";
  if (auto* x = dynamic_cast<const XqNotExpr*>(e)) return "Not(" + Text(x->GetChild()) + ")";
  if (auto* x = dynamic_cast<const XqElementExpr*>(e)) return "Elem" + std::to_string(x->GetValue());
  if (auto* x = dynamic_cast<const XqChargeExpr*>(e)) return "Chg" + std::to_string(x->GetValue());
  if (auto* x = dynamic_cast<const XqAromaticExpr*>(e)) return "Arom" + std::to_string(x->GetValue());
  if (auto* x = dynamic_cast<const XqRingExpr*>(e)) return "Ring" + std::to_string(x->GetValue());
  if (auto* x = dynamic_cast<const XqBondOrderExpr*>(e))
    return "Order" + std::to_string(x->GetValue());
  if (auto* x = dynamic_cast<const XqAromElemExpr*>(e))
    return "AromElem" + std::to_string(x->IsAromatic()) + "/" + std::to_string(x->GetAtomicNum());
  return "Type" + std::to_string(e->GetType());
}

}  // namespace

TEST(ExprRecords, PrimitivePayloads) {
  // Degree and heavy degree share code 13 and read back as a degree.
  const std::string hvy = WriteExpr(XqHvyDegreeExpr(2));
  EXPECT_EQ(PayloadOf(hvy), Bytes({13, 2}));
  std::unique_ptr<XqExprBase> back;
  ASSERT_EQ(ReadExpr(hvy, back), 0);
  auto* degree = dynamic_cast<XqDegreeExpr*>(back.get());
  ASSERT_NE(degree, nullptr);
  EXPECT_EQ(degree->GetValue(), 2);

  // One byte: 300 keeps its low byte 44.
  const std::string mass = WriteExpr(XqMassExpr(300));
  EXPECT_EQ(PayloadOf(mass), Bytes({8, 0x2C}));
  ASSERT_EQ(ReadExpr(mass, back), 0);
  ASSERT_NE(dynamic_cast<XqMassExpr*>(back.get()), nullptr);
  EXPECT_EQ(static_cast<XqMassExpr*>(back.get())->GetValue(), 44);

  // A charge is a signed byte.
  EXPECT_EQ(PayloadOf(WriteExpr(XqChargeExpr(-1))), Bytes({11, 0xFF}));
  ASSERT_EQ(ReadExpr(ExprRecord(Bytes({11, 0xFE})), back), 0);
  EXPECT_EQ(Text(back.get()), "Chg-2");
  EXPECT_EQ(PayloadOf(WriteExpr(XqAromElemExpr(true, 7))), Bytes({6, 7, 1}));
  ASSERT_EQ(ReadExpr(ExprRecord(Bytes({6, 8, 0})), back), 0);
  EXPECT_EQ(Text(back.get()), "AromElem0/8");
  EXPECT_EQ(PayloadOf(WriteExpr(XqMetalExpr())), Bytes({25}));
  ASSERT_EQ(ReadExpr(ExprRecord(Bytes({26})), back), 0);
  EXPECT_NE(dynamic_cast<XqHalogenExpr*>(back.get()), nullptr);

  // Texts: length and bytes; an empty text reads as no expression.
  EXPECT_EQ(PayloadOf(WriteExpr(XqStringTypeExpr("abc"))), Bytes({28, 0x83, 'a', 'b', 'c'}));
  ASSERT_EQ(ReadExpr(WriteExpr(XqStringTypeExpr("abc")), back), 0);
  EXPECT_EQ(static_cast<XqStringTypeExpr*>(back.get())->GetValue(), "abc");
  const std::string empty = WriteExpr(XqStringTypeExpr(""));
  EXPECT_EQ(PayloadOf(empty), Bytes({28, 0x80}));
  EXPECT_EQ(ReadExpr(empty, back), 1);
  EXPECT_EQ(back, nullptr);

  // 32-bit values behind the integer marker; the other byte order swaps.
  EXPECT_EQ(PayloadOf(WriteExpr(XqIntTypeExpr(1000))), Bytes({27, 1, 0xE8, 3, 0, 0}));
  ASSERT_EQ(ReadExpr(ExprRecord(Bytes({27, 0, 0, 0, 3, 0xE8})), back), 0);
  ASSERT_NE(dynamic_cast<XqIntTypeExpr*>(back.get()), nullptr);
  EXPECT_EQ(static_cast<XqIntTypeExpr*>(back.get())->GetValue(), 1000);
  ASSERT_EQ(ReadExpr(WriteExpr(XqSymClassExpr(-5)), back), 0);
  EXPECT_EQ(static_cast<XqSymClassExpr*>(back.get())->GetValue(), -5);
}

TEST(ExprRecords, TreesRoundTrip) {
  // And (Element 6, Not (Charge -1)): nested records in operand order.
  XqAndExpr tree(new XqElementExpr(6), new XqNotExpr(new XqChargeExpr(-1)));
  const std::string record = WriteExpr(tree);
  const std::string inner = ExprRecord(Bytes({3}) + ExprRecord(Bytes({11, 0xFF})));
  EXPECT_EQ(PayloadOf(record), Bytes({1}) + ExprRecord(Bytes({5, 6})) + inner);

  XqOrExpr both(new XqAndExpr(new XqElementExpr(7), new XqNotExpr(new XqRingExpr(true))),
                new XqAndExpr(new XqAromaticExpr(true), new XqBondOrderExpr(2)));
  std::unique_ptr<XqExprBase> back;
  ASSERT_EQ(ReadExpr(WriteExpr(both), back), 0);
  EXPECT_EQ(Text(back.get()), "Or(And(Elem7,Not(Ring1)),And(Arom1,Order2))");
  EXPECT_EQ(Text(back.get()), Text(&both));
}

TEST(ExprRecords, BareHydrogenKeepsItsMeaning) {
  // The SMARTS "[OH]" gives a hydrogen count below 0 for one hydrogen.
  const std::string record = WriteExpr(XqHCountExpr(-1));
  EXPECT_EQ(PayloadOf(record), Bytes({9, 1}));
  std::unique_ptr<XqExprBase> back;
  ASSERT_EQ(ReadExpr(record, back), 0);
  EXPECT_EQ(static_cast<XqHCountExpr*>(back.get())->GetValue(), 1);
}

TEST(ExprRecords, KindsNotCarried) {
  // Recursive patterns (code 21) and codes 30 to 34: a warning and a failed
  // write that leaves nothing, alone or as an operand, since a tree read
  // back without them would stand for another pattern.
  XqTest::XqMessageCapture capture;
  for (const XqExprBase* e : std::initializer_list<const XqExprBase*>{
           new XqRecursExpr(new XqSubSearch("CC")), new XqSingleAromBondExpr(),
           new XqAndExpr(new XqElementExpr(6), new XqRecursExpr(new XqSubSearch("CO"))),
           new XqNotExpr(new XqRecursExpr(new XqSubSearch("CC")))}) {
    std::unique_ptr<const XqExprBase> owned(e);
    XqPlatform::xqosstream os;
    EXPECT_FALSE(XqSystem::XqBWriteTypedObject<XqExprBase>(os, *e, StandardXqBHandler()))
        << e->GetType();
    EXPECT_EQ(os.str(), "") << e->GetType();
  }
  ASSERT_EQ(capture.lines.size(), 4u);
  for (const std::string& line : capture.lines)
    EXPECT_EQ(line, "attempt to write unknown expression to XqBinary file");
  // A record of such a kind, as a file may hold it, builds no expression.
  std::unique_ptr<XqExprBase> back;
  EXPECT_EQ(ReadExpr(ExprRecord(Bytes({21})), back), 1);
  EXPECT_EQ(back, nullptr);
  EXPECT_EQ(ReadExpr(ExprRecord(Bytes({33})), back), 1);
  EXPECT_EQ(ReadExpr(ExprRecord(Bytes({21, 5, 5})), back), 1);
  // The constant (SMARTS "*" and "~") is the type byte alone and reads
  // back as itself, also under Not; no warning.
  EXPECT_EQ(PayloadOf(WriteExpr(XqConstExpr())), Bytes({4}));
  ASSERT_EQ(ReadExpr(WriteExpr(XqConstExpr()), back), 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetType(), XqExprType::Const);
  ASSERT_EQ(ReadExpr(WriteExpr(XqNotExpr(new XqConstExpr())), back), 0);
  EXPECT_EQ(Text(back.get()), "Not(Type4)");
  EXPECT_EQ(capture.lines.size(), 4u);
  // An And that misses an operand builds nothing either.
  EXPECT_EQ(ReadExpr(ExprRecord(Bytes({1}) + ExprRecord(Bytes({5, 6}))), back), 1);
  EXPECT_EQ(ReadExpr(ExprRecord(""), back), 8);
  EXPECT_EQ(ReadExpr(ExprRecord("") + "x", back), 9);
  // An unhandled record in place of an operand is passed over.
  XqPlatform::xqosstream os;
  XqSystem::XqBWriteRecord(os, "Other", std::string("xyz"));
  EXPECT_EQ(ReadExpr(os.str(), back), 0);
  EXPECT_EQ(back, nullptr);
}

TEST(ExprRecords, DeepTreesStayWithinBounds) {
  // A file may nest operands without end; deep levels read as nothing.
  std::string record = ExprRecord(Bytes({5, 6}));
  for (int i = 0; i < 2100; ++i) {
    XqPlatform::xqosstream os;
    XqSystem::XqBWriteRecord(os, "XqExprBase", Bytes({3}) + record);
    record = os.str();
  }
  std::unique_ptr<XqExprBase> back;
  EXPECT_EQ(ReadExpr(record, back), 1);
  // A tree deep enough for long atom lists is written and read in full.
  XqExprBase* chain = new XqElementExpr(6);
  for (int i = 0; i < 300; ++i) chain = new XqOrExpr(chain, new XqElementExpr(7));
  std::unique_ptr<XqExprBase> owned(chain);
  ASSERT_EQ(ReadExpr(WriteExpr(*owned), back), 0);
  EXPECT_EQ(Text(back.get()), Text(owned.get()));
}

namespace {

XqQMol Query(const char* smarts) {
  XqQMol q;
  EXPECT_TRUE(XqReadSmartsInto(*q, smarts)) << smarts;
  return q;
}

std::string WriteQuery(const XqQMol& q) {
  XqPlatform::xqosstream os;
  EXPECT_TRUE(XqSystem::XqBWriteTypedObject<XqQMol>(os, q, StandardXqBHandler()));
  return os.str();
}

// Counts the "XqExprBase" records that stand one after another in bytes.
int CountExprRecords(const std::string& bytes) {
  XqPlatform::xqisstream is(bytes);
  int n = 0;
  while (is.get() >= 0) {
    is.seek(static_cast<int64_t>(is.tell()) - 1);
    char name[XqSystem::XqBTagBufferSize];
    if (!XqSystem::XqBReadTag(is, name) || std::string(name) != "XqExprBase") return -1;
    const uint64_t size = XqSystem::XqBReadDataLength(is);
    if (!is.skip(size)) return -1;
    ++n;
  }
  return n;
}

}  // namespace

TEST(QueryRecords, ExpressionsOfAWholeQuery) {
  XqQMol q = Query("C(=O)[O-]");
  ASSERT_EQ(q->CountAtoms(), 3u);
  ASSERT_EQ(q->CountBonds(), 2u);
  XqPlatform::xqosstream os;
  ASSERT_TRUE(XqQMolExprWriteFxn().Write(os, *q, StandardXqBHandler()));
  XqPlatform::xqisstream is(os.str());
  char name[XqSystem::XqBTagBufferSize];
  ASSERT_TRUE(XqSystem::XqBReadTag(is, name));
  EXPECT_STREQ(name, "XqQMolExprs");
  const uint64_t size = XqSystem::XqBReadDataLength(is);
  std::string payload;
  ASSERT_TRUE(XqSystem::XqBReadPayload(is, size, payload));
  EXPECT_EQ(CountExprRecords(payload), 5);

  // Into a query of 4 atoms: the first 3 get their expressions, then 4.
  XqQMol four = Query("CCCC");
  for (XqQAtomBase& a : XqRangeOf(four->GetQAtoms())) a.SetExpr(XqMetalExpr());
  for (XqQBondBase& b : XqRangeOf(four->GetQBonds())) b.SetExpr(XqHalogenExpr());
  XqPlatform::xqisstream again(payload);
  EXPECT_EQ(XqQMolExprReadFxn().Read(again, *four, payload.size(), StandardXqBHandler()), 4);
  // The fourth atom takes the fourth record (the first bond's), the first
  // bond the fifth; the second bond finds none.
  std::vector<std::string> texts;
  for (XqQAtomBase& a : XqRangeOf(four->GetQAtoms())) texts.push_back(Text(a.GetExpr()));
  for (XqQBondBase& b : XqRangeOf(four->GetQBonds())) texts.push_back(Text(b.GetExpr()));
  std::vector<std::string> expected;
  for (XqQAtomBase& a : XqRangeOf(q->GetQAtoms())) expected.push_back(Text(a.GetExpr()));
  for (XqQBondBase& b : XqRangeOf(q->GetQBonds())) expected.push_back(Text(b.GetExpr()));
  expected.push_back("Type26");
  expected.push_back("Type26");
  EXPECT_EQ(texts, expected);

  // A cut payload gives 4 as well.
  XqPlatform::xqisstream cut(payload);
  EXPECT_EQ(XqQMolExprReadFxn().Read(cut, *four, payload.size() + 1, StandardXqBHandler()), 4);
}

TEST(QueryRecords, MissingExpressionWritesNothing) {
  XqQMol q = Query("CCO");
  XqQBondBase* second = nullptr;
  int i = 0;
  for (XqQBondBase& b : XqRangeOf(q->GetQBonds()))
    if (i++ == 1) second = &b;
  ASSERT_NE(second, nullptr);
  second->SetExpr(nullptr);
  ASSERT_EQ(second->GetExpr(), nullptr);
  XqTest::XqMessageCapture capture;
  XqPlatform::xqosstream os;
  EXPECT_FALSE(XqQMolExprWriteFxn().Write(os, *q, StandardXqBHandler()));
  EXPECT_FALSE(XqSystem::XqBWriteTypedObject<XqQMolBase>(os, *q, StandardXqBHandler()));
  EXPECT_EQ(os.str(), "");
  ASSERT_EQ(capture.lines.size(), 2u);
  EXPECT_EQ(capture.lines[0], "unable to write XqQMolBase -- mising bond expression");

  XqQMol atomless = Query("CCO");
  (*XqRangeOf(atomless->GetQAtoms()).begin()).SetExpr(nullptr);
  EXPECT_FALSE(XqQMolExprWriteFxn().Write(os, *atomless, StandardXqBHandler()));
  EXPECT_EQ(capture.lines.back(), "unable to write XqQMolBase -- missing atom expression");
}

TEST(QueryRecords, HandleWritesTheQueryRecord) {
  XqQMol q = Query("[C;R]-[N+]");
  q->SetTitle("pattern");
  const std::string bytes = WriteQuery(q);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.substr(0, 12), Bytes({0, 0x8A}) + "XqQMolBase");
  XqPlatform::xqosstream direct;
  ASSERT_TRUE(XqSystem::XqBWriteTypedObject<XqQMolBase>(direct, *q, StandardXqBHandler()));
  EXPECT_EQ(direct.str(), bytes);

  XqQMol back;
  XqPlatform::xqisstream is(bytes);
  ASSERT_EQ(XqSystem::XqBReadTypedObject<XqQMolBase>(is, *back, StandardXqBHandler()), 0);
  EXPECT_STREQ(back->GetTitle(), "pattern");
  ASSERT_EQ(back->CountAtoms(), 2u);
  std::vector<std::string> before, after;
  for (XqQAtomBase& a : XqRangeOf(q->GetQAtoms())) before.push_back(Text(a.GetExpr()));
  for (XqQBondBase& b : XqRangeOf(q->GetQBonds())) before.push_back(Text(b.GetExpr()));
  for (XqQAtomBase& a : XqRangeOf(back->GetQAtoms())) after.push_back(Text(a.GetExpr()));
  for (XqQBondBase& b : XqRangeOf(back->GetQBonds())) after.push_back(Text(b.GetExpr()));
  EXPECT_EQ(after, before);
  // Written again, the same bytes.
  EXPECT_EQ(WriteQuery(back), bytes);
}

namespace {

// True when every node of the tree is of a kind the format carries.
bool Carried(const XqExprBase* e) {
  if (!e) return false;
  const unsigned t = e->GetType();
  if (t == XqExprType::Recurs || t > XqExprType::SymClass) return false;
  // One-byte values survive from 0 to 255.
  if (auto* m = dynamic_cast<const XqMassExpr*>(e)) return m->GetValue() >= 0 && m->GetValue() < 256;
  if (auto* x = dynamic_cast<const XqBinaryExpr*>(e)) return Carried(x->GetLeft()) && Carried(x->GetRight());
  if (auto* x = dynamic_cast<const XqNotExpr*>(e)) return Carried(x->GetChild());
  return true;
}

std::vector<XqGraphMol> Set3D() {
  xqmolistream is;
  EXPECT_TRUE(is.open(XqTest::SourcePath("tests/chem/formats/data/set3d.sdf")));
  std::vector<XqGraphMol> out;
  for (;;) {
    XqGraphMol mol;
    if (!XqReadMolFromStream(is, *mol)) break;
    out.push_back(mol);
  }
  return out;
}

std::vector<std::vector<unsigned>> Matches(const XqSubSearch& search, const XqMolBase& target) {
  std::vector<std::vector<unsigned>> out;
  XqSystem::XqIter<XqMatchBase> it(search.Match(target));
  for (; it; ++it) {
    std::vector<unsigned> atoms;
    for (XqAtomMatchPair& p : XqRangeOf(it->GetAtomPairs()))
      atoms.push_back(p.target->GetIndex());
    out.push_back(atoms);
  }
  return out;
}

}  // namespace

TEST(QueryRecords, ReadBackQueriesMatchAsBefore) {
  const char* patterns[] = {
      "[Cl,Br,I]",         "a",          "[!R]",        "[r5]",        "[x2]",
      "[D3]",              "[X4]",       "[H2]",        "[CH3]",       "[v4]",
      "[-1]",              "[N+]",       "[13C]",       "[c;r6]",      "[!#6;!#1]",
      "[C,N;!R]",          "[CX3]=[OX1]", "C(=O)[O-]",  "C#N",         "c:c",
      "c1ccncc1",          "C1CCNCC1",   "[R]!@[R]",    "S(=O)(=O)N",  "[NX3][CX3]=[OX1]",
      "[OX2H][#6]", "[nH]",        "c-c1ccccc1", "[C;H3,H2]",   "[#6]-[#6]=[#6]",
  };
  const std::vector<XqGraphMol> targets = Set3D();
  ASSERT_EQ(targets.size(), 200u);
  // Any atom and any bond (the constant), alone, in a list and negated: the
  // search of these found nothing once they were read back without it.
  const char* anyAtomOrBond[] = {"*", "C~*", "*~*~*", "[*;R]", "c~[!*,O]", "[!*]"};
  int matched = 0;
  std::vector<const char*> all(std::begin(patterns), std::end(patterns));
  all.insert(all.end(), std::begin(anyAtomOrBond), std::end(anyAtomOrBond));
  for (const char* smarts : all) {
    XqQMol q = Query(smarts);
    for (XqQAtomBase& a : XqRangeOf(q->GetQAtoms())) ASSERT_TRUE(Carried(a.GetExpr())) << smarts;
    for (XqQBondBase& b : XqRangeOf(q->GetQBonds())) ASSERT_TRUE(Carried(b.GetExpr())) << smarts;
    XqQMol back;
    const std::string bytes = WriteQuery(q);
    XqPlatform::xqisstream is(bytes);
    ASSERT_EQ(XqSystem::XqBReadTypedObject<XqQMolBase>(is, *back, StandardXqBHandler()), 0)
        << smarts;
    const XqSubSearch original(*q), reread(*back);
    for (const XqGraphMol& target : targets) {
      const auto expected = Matches(original, *target);
      ASSERT_EQ(Matches(reread, *target), expected) << smarts << " on " << target->GetTitle();
      matched += !expected.empty();
    }
  }
  // The patterns do find something in the set.
  EXPECT_GT(matched, 1000);
}

TEST(QueryRecords, StreamCopyFormsWriteTheQueryRecord) {
  // A query handed to a binary molecule stream by const reference, as the
  // query molecule and as its handle, comes back with its expressions.
  XqQMol q = Query("[C;R]-[N+]");
  q->SetTitle("pattern");
  const std::string path = XqTest::MakeTempDir() + "/queries.xqb";
  {
    xqmolostream os;
    ASSERT_TRUE(os.open(path.c_str()));
    EXPECT_EQ(XqWriteMolToStream(os, static_cast<const XqQMolBase&>(*q)), 0);
    EXPECT_EQ(XqWriteMolToStream(os, static_cast<const XqQMol&>(q)), 0);
    ASSERT_TRUE(os.close());
  }
  const std::string bytes = XqTest::ReadFile(path);
  EXPECT_EQ(bytes, WriteQuery(q) + WriteQuery(q));

  std::vector<std::string> before;
  for (XqQAtomBase& a : XqRangeOf(q->GetQAtoms())) before.push_back(Text(a.GetExpr()));
  for (XqQBondBase& b : XqRangeOf(q->GetQBonds())) before.push_back(Text(b.GetExpr()));
  XqPlatform::xqisstream is(bytes);
  for (int i = 0; i < 2; ++i) {
    XqQMol back;
    ASSERT_EQ(XqSystem::XqBReadTypedObject<XqQMolBase>(is, *back, StandardXqBHandler()), 0) << i;
    EXPECT_STREQ(back->GetTitle(), "pattern");
    std::vector<std::string> after;
    for (XqQAtomBase& a : XqRangeOf(back->GetQAtoms())) after.push_back(Text(a.GetExpr()));
    for (XqQBondBase& b : XqRangeOf(back->GetQBonds())) after.push_back(Text(b.GetExpr()));
    EXPECT_EQ(after, before) << i;
  }

  // A query without an expression on a bond writes nothing: status 13.
  XqQMol broken = Query("CCO");
  (*XqRangeOf(broken->GetQBonds()).begin()).SetExpr(nullptr);
  XqTest::XqMessageCapture capture;
  xqmolostream os;
  ASSERT_TRUE(os.open((XqTest::MakeTempDir() + "/broken.xqb").c_str()));
  EXPECT_EQ(XqWriteMolToStream(os, static_cast<const XqQMolBase&>(*broken)),
            XqWriteStatus::BinaryFailed);
  EXPECT_FALSE(capture.lines.empty());
}

TEST(QueryRecords, QueriesTheFormatCannotCarryAreRefused) {
  // A recursive pattern fails the write of its query with a message, and
  // the stream reports the failure: status 13, no record in the file.
  // The same queries without the recursion are written.
  const struct {
    const char* smarts;
    bool written;
  } cases[] = {
      {"[$(CO)]C", false},    {"C-[!$(C=O)]", false}, {"[C;$(C[OH]),$(CN)]~*", false},
      {"[$(*~[#8])]", false}, {"[C;R]-[N+]", true},   {"*~[#8]", true},
  };
  for (const auto& c : cases) {
    XqQMol q = Query(c.smarts);
    const std::string path = XqTest::MakeTempDir() + "/query.xqb";
    XqTest::XqMessageCapture capture;
    {
      xqmolostream os;
      ASSERT_TRUE(os.open(path.c_str()));
      EXPECT_EQ(XqWriteMolToStream(os, static_cast<const XqQMolBase&>(*q)),
                c.written ? 0 : XqWriteStatus::BinaryFailed)
          << c.smarts;
      ASSERT_TRUE(os.close());
    }
    EXPECT_EQ(XqTest::ReadFile(path).empty(), !c.written) << c.smarts;
    const bool told = std::find(capture.lines.begin(), capture.lines.end(),
                                "unable to write XqQMolBase -- atom expression not carried") !=
                      capture.lines.end();
    EXPECT_EQ(told, !c.written) << c.smarts;
  }
}
