// Torsion-compressed conformers: rotor records, the choice between torsion
// and Cartesian conformers, rebuilding conformers from rotor angles, and the
// keeping and dropping torsion readers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "binary_test_util.h"
#include "xqchem/xqbgenericdata.h"
#include "xqchem/xqbmcmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestcapture.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqSystem::XqBinaryIOHandler;
using XqSystem::XqBReturn;

namespace {

using XqTest::Bytes;
using XqTest::FloatBytes;
using XqTest::ConfsOf;
using XqTest::CoordsOf;

using XqTest::StandardXqBHandler;
// The selective registration with bit 8: the torsion reader that keeps the
// compression data.
XqSystem::XqBinaryIOHandler& Keeping() { return XqTest::TorsionKeepingXqBHandler(); }

// A quarter turn in radians, in single precision like the stored angles, so that it can be
// compared with what is read back.
constexpr float kHalfPi = 1.57079632679489662f;

using XqTest::ShortRecord;

// Writes one multi-conformer record. The default handler is the standard one, whose reader drops
// the torsion data; tests that need the data kept pass Keeping().
std::string WriteMCRecord(const XqMCMolBase& mol, XqBinaryIOHandler& h = StandardXqBHandler()) {
  XqPlatform::xqosstream os;
  EXPECT_TRUE(XqSystem::XqBWriteTypedObject<XqMCMolBase>(os, mol, h));
  return os.str();
}

// Returns the status, where 0 is success, and leaves the check to the caller, since some tests
// expect a failure.
XqBReturn ReadMCRecord(const std::string& bytes, XqMCMolBase& mol,
                       XqBinaryIOHandler& h = StandardXqBHandler()) {
  XqPlatform::xqisstream is(bytes);
  return XqSystem::XqBReadTypedObject<XqMCMolBase>(is, mol, h);
}

// Collects the bonds in iteration order, so that a test can pick one by position. The pointers
// refer to bonds inside the molecule and are valid only while it lives.
std::vector<XqBondBase*> BondsOf(const XqMolBase& mol) {
  std::vector<XqBondBase*> out;
  for (XqBondBase& b : XqBondsOf(mol)) out.push_back(&b);
  return out;
}

// The codes of the records directly inside a record's payload.
std::vector<int> InnerCodes(const std::string& record) {
  // The outer tag and length are read and dropped, which leaves the stream at the first inner
  // record. The loop then runs to the end of the string, so the argument must hold exactly one
  // record.
  XqPlatform::xqisstream in(record);
  char name[XqSystem::XqBTagBufferSize];
  XqSystem::XqBReadTag(in, name);
  XqSystem::XqBReadDataLength(in);
  std::vector<int> codes;
  for (;;) {
    // One byte is read ahead to tell the end of the data, which is negative, from another record.
    // If there is a byte, the stream steps back so that the tag is read whole.
    const int first = in.get();
    if (first < 0) break;
    in.seek(static_cast<int64_t>(in.tell()) - 1);
    unsigned char code = 0;
    if (!XqSystem::XqBReadTag(in, name, code)) break;
    codes.push_back(code);
    const uint64_t size = XqSystem::XqBReadDataLength(in);
    // The payload is read just to move to the next record; its content does not matter here.
    std::string skip;
    if (!XqSystem::XqBReadPayload(in, size, skip)) break;
  }
  return codes;
}

// Propane A-B-C with A at the origin, B on the x axis and C above B, the
// bond A-B a rotor turning B's side; one base set and conformers with the
// given angles.
XqMol Propane(const std::vector<float>& angles) {
  XqGraphMol graph = XqTest::Read("CCC");
  XqMol mol(*graph, XqMCMolImplType::MultiConf);
  // One set of nine floats: A at (0,0,0), B at (1,0,0) and C at (1,1,0).
  const std::vector<float> base = {0, 0, 0, 1, 0, 0, 1, 1, 0};
  // Removes whatever conformers the new molecule has, so that their number equals the number of
  // angles.
  mol->DeleteConfs();
  for (float angle : angles) {
    // Conformers start with the unturned base coordinates whatever their angle is. The angle is
    // stored beside them, and turned coordinates appear when a torsion record is read.
    XqConfBase* conf = mol->NewConf(base.data());
    conf->SetDimension(3);
    // Base set 0 with one angle, matching the single rotor set below. The data has to copy the
    // value, because the loop variable is gone after this pass.
    XqSetConfTorsion(*conf, XqConfTorsionData(0, 1, &angle));
  }
  // Needs at least one angle, since the first conformer is made active.
  mol->SetActiveConf(ConfsOf(*mol)[0]);
  XqSetRotor(*BondsOf(*mol)[0], 0, 1);
  XqSetRotorCart(*mol, base.data(), static_cast<unsigned>(base.size()));
  return mol;
}

}  // namespace

// The rotor writer succeeds without output while no bond is marked, so ordinary molecules carry no
// rotor record.
TEST(BinaryRotor, RotorRecordBytes) {
  XqGraphMol decane = XqTest::Read("CCCCCCCCCC");
  XqPlatform::xqosstream none;
  ASSERT_TRUE(XqMolRotorWriteFxn().Write(none, *decane, StandardXqBHandler()));
  EXPECT_EQ(none.str(), "");

  const std::vector<XqBondBase*> bonds = BondsOf(*decane);
  // Bond 3 gets its pair from begin to end and bond 7 from end to begin, so that both direction
  // letters occur in the record.
  XqSetRotor(*bonds[3], bonds[3]->GetBeginAtom()->GetIndex(), bonds[3]->GetEndAtom()->GetIndex());
  XqSetRotor(*bonds[7], bonds[7]->GetEndAtom()->GetIndex(), bonds[7]->GetBeginAtom()->GetIndex());
  XqPlatform::xqosstream os;
  ASSERT_TRUE(XqMolRotorWriteFxn().Write(os, *decane, StandardXqBHandler()));
  // Small numbers are stored with the high bit set: 0x82 is two rotors, 0x83 is bond 3 and 0x87 is
  // bond 7. The letter 'b' or 'e' says at which end of the bond the pair starts.
  EXPECT_EQ(os.str(), ShortRecord(0x25, Bytes({0x82, 0x83, 'b', 0x87, 'e'})));

  // Read back into a fresh decane: the same pairs.
  XqGraphMol back = XqTest::Read("CCCCCCCCCC");
  XqPlatform::xqisstream in(os.str());
  ASSERT_EQ(XqSystem::XqBReadTypedObject<XqMolBase>(in, *back, StandardXqBHandler()), 0);
  const std::vector<XqBondBase*> got = BondsOf(*back);
  for (size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k]->HasData(XqRotorTagId()), k == 3 || k == 7) << k;
    if (k == 3 || k == 7) {
      // The pair is ordered, so this also shows that the direction survived.
      EXPECT_EQ(XqGetRotor(*got[k]), XqGetRotor(*bonds[k]));
    }
  }
}

TEST(BinaryRotor, RotorRecordFaults) {
  struct Case {
    std::string payload;
    int status;
    unsigned warnings;
    unsigned rotors;
  };
  // Payloads start with the rotor count, followed by a bond number and a direction for each.
  // Decane has bonds 0 to 8, so 15 is skipped with a warning and reading goes on, while a bad
  // direction or a short payload stops it with an error status.
  const std::vector<Case> cases = {
      {Bytes({0x82, 0x83, 'b', 0x8F, 'b'}), 0, 1, 1},  // bond 15 does not exist
      {Bytes({0x81, 0x83, 'x'}), 2, 0, 0},            // a bad direction
      {Bytes({0x82, 0x83, 'b'}), 4, 0, 1},            // cut short
      {Bytes({0x81, 0x83}), 4, 0, 0},                 // no direction
      {Bytes({0x80}), 0, 0, 0},
  };
  for (const Case& c : cases) {
    XqGraphMol mol = XqTest::Read("CCCCCCCCCC");
    // A new capture for each case keeps the warning counts apart.
    XqTest::XqMessageCapture capture;
    XqPlatform::xqisstream in(ShortRecord(0x25, c.payload));
    EXPECT_EQ(XqSystem::XqBReadTypedObject<XqMolBase>(in, *mol, StandardXqBHandler()), c.status);
    ASSERT_EQ(capture.lines.size(), c.warnings);
    if (c.warnings) {
      EXPECT_EQ(capture.lines[0], "rotor bond not found");
    }
    unsigned rotors = 0;
    for (XqBondBase* b : BondsOf(*mol)) rotors += b->HasData(XqRotorTagId());
    // Rotors set before the fault stay on the molecule: the payload that announces two and holds
    // one leaves one.
    EXPECT_EQ(rotors, c.rotors);
  }

  // A pair that names neither atom of its bond: no molecule record at all.
  XqGraphMol mol = XqTest::Read("CCC");
  // Bond 1 of propane joins atoms 1 and 2, so neither 0 nor 7 belongs to it.
  XqSetRotor(*BondsOf(*mol)[1], 0, 7);
  XqTest::XqMessageCapture capture;
  XqPlatform::xqosstream os;
  EXPECT_FALSE(XqSystem::XqBWriteTypedObject<XqMolBase>(os, *mol, StandardXqBHandler()));
  // The failing part suppresses the whole record, so parts that succeeded before it do not reach
  // the stream.
  EXPECT_EQ(os.str(), "");
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], "Corrupted rotor data");
}

// Code 10 is the molecule part, 38 (0x26) the torsion form and 16 the Cartesian form. The torsion
// form needs usable torsion data on all conformers.
TEST(BinaryTorsion, WriterChoosesTheConformerForm) {
  XqMol all = Propane({0.0f, kHalfPi});
  EXPECT_EQ(InnerCodes(WriteMCRecord(*all)), (std::vector<int>{10, 38}));

  XqMol lacking = Propane({0.0f, kHalfPi});
  // One conformer without angles is enough to send both to the Cartesian form.
  ConfsOf(*lacking)[1]->DeleteData(XqConfTorsionTagId());
  EXPECT_EQ(InnerCodes(WriteMCRecord(*lacking)), (std::vector<int>{10, 16}));

  // An angle count that differs from the number of rotors, or a base set
  // the molecule does not hold, cannot be read back: Cartesian conformers.
  XqMol counts = Propane({0.0f, kHalfPi});
  const float two[2] = {0.0f, 0.0f};
  // Two angles against the single rotor of the molecule.
  XqSetConfTorsion(*ConfsOf(*counts)[0], XqConfTorsionData(0, 2, two));
  EXPECT_EQ(InnerCodes(WriteMCRecord(*counts)), (std::vector<int>{10, 16}));
  XqMol beyond = Propane({0.0f, kHalfPi});
  // Base set 1 is asked for, but Propane stores set 0 alone.
  XqSetConfTorsion(*ConfsOf(*beyond)[1], XqConfTorsionData(1, 1, two));
  EXPECT_EQ(InnerCodes(WriteMCRecord(*beyond)), (std::vector<int>{10, 16}));
}

TEST(BinaryTorsion, TorsionRecordBytes) {
  XqMol mol = Propane({0.25f, kHalfPi});
  XqPlatform::xqosstream first;
  ASSERT_TRUE(XqMCMolConfTorsionsWriteFxn().Write(first, *mol, StandardXqBHandler()));
  // After the leading byte, 0x82 counts two conformers. Each entry is its base set number, 0x80
  // for set 0, followed by its angles as floats.
  const std::string body = Bytes({0x3F, 0x82, 0x80}) + FloatBytes({0.25f}) + Bytes({0x80}) +
                           FloatBytes({kHalfPi});
  EXPECT_EQ(first.str(), ShortRecord(0x26, body));

  mol->SetActiveConf(ConfsOf(*mol)[1]);
  XqPlatform::xqosstream second;
  ASSERT_TRUE(XqMCMolConfTorsionsWriteFxn().Write(second, *mol, StandardXqBHandler()));
  // The active conformer is appended as 0x81 when it is number 1. In the first record it is number
  // 0, and nothing is appended.
  EXPECT_EQ(second.str(), ShortRecord(0x26, body + Bytes({0x81})));
}

TEST(BinaryTorsion, RebuildsConformersFromAngles) {
  XqMol mol = Propane({0.0f, kHalfPi});
  // Makes the second conformer active, so that the test can tell a restored choice from the
  // default first one.
  mol->SetActiveConf(ConfsOf(*mol)[1]);
  const std::string bytes = WriteMCRecord(*mol);
  XqMol back;
  ASSERT_EQ(ReadMCRecord(bytes, *back, Keeping()), 0);
  const std::vector<XqConfBase*> confs = ConfsOf(*back);
  ASSERT_EQ(confs.size(), 2u);
  EXPECT_EQ(back->GetActiveConf(), confs[1]);
  // Angle 0 gives the base set exactly.
  EXPECT_EQ(CoordsOf(*confs[0]), (std::vector<float>{0, 0, 0, 1, 0, 0, 1, 1, 0}));
  // A quarter turn, right-handed about A -> B (the x axis): B stays, C goes
  // from +y to +z.
  const std::vector<float> turned = CoordsOf(*confs[1]);
  const std::vector<float> expected = {0, 0, 0, 1, 0, 0, 1, 0, 1};
  // C lies one unit off the axis at (1,1,0), and the turn takes it to (1,0,1). The cosine of a
  // rounded quarter turn is not exactly zero, hence the tolerance.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(turned[i], expected[i], 1e-6) << i;
  EXPECT_EQ(confs[1]->GetDimension(), 3u);
  // The keeping reader leaves the data, so the torsion form comes out again.
  EXPECT_EQ(XqGetConfTorsion(*confs[1]).count, 1u);
  EXPECT_FLOAT_EQ(XqGetConfTorsion(*confs[1]).values[0], kHalfPi);
  EXPECT_EQ(InnerCodes(WriteMCRecord(*back, Keeping())), (std::vector<int>{10, 38}));
  // The standard handler writes the same bytes from the rebuilt molecule, so angles, base set,
  // rotors and active conformer all survived.
  EXPECT_EQ(WriteMCRecord(*back), bytes);
}

TEST(BinaryTorsion, DroppingReaderWritesCartesianConformers) {
  XqMol mol = Propane({0.0f, kHalfPi});
  const std::string bytes = WriteMCRecord(*mol);
  // The same bytes go through both readers: one leaves the compression data on the molecule, the
  // other rebuilds the coordinates and removes it.
  XqMol kept, dropped;
  ASSERT_EQ(ReadMCRecord(bytes, *kept, Keeping()), 0);
  ASSERT_EQ(ReadMCRecord(bytes, *dropped), 0);
  for (XqConfBase* c : ConfsOf(*dropped)) EXPECT_FALSE(c->HasData(XqConfTorsionTagId()));
  for (XqBondBase* b : BondsOf(*dropped)) EXPECT_FALSE(b->HasData(XqRotorTagId()));
  // Angles on the conformers, rotors on the bonds and base sets on the molecule must all go, since
  // together they describe the torsion form.
  EXPECT_FALSE(dropped->HasData(XqRotorCartTagId()));

  const std::string again = WriteMCRecord(*dropped);
  EXPECT_EQ(InnerCodes(again), (std::vector<int>{10, 16}));
  XqMol cartesian;
  ASSERT_EQ(ReadMCRecord(again, *cartesian), 0);
  ASSERT_EQ(cartesian->CountConfs(), 2u);
  for (unsigned k = 0; k < 2; ++k)
    EXPECT_EQ(CoordsOf(*ConfsOf(*cartesian)[k]), CoordsOf(*ConfsOf(*kept)[k]));
}

TEST(BinaryTorsion, BadTorsionRecordsKeepTheConformers) {
  // The molecule part of the propane molecule, then a torsion record.
  XqMol source = Propane({0.0f, kHalfPi});
  const std::string whole = WriteMCRecord(*source);
  struct Case {
    const char* what;
    std::string torsion;
    bool missingAtom;
    int status;
    unsigned confsAfter;
  };
  // The first three faults leave the two conformers that were already there. The last two leave
  // one, which is as many entries as the payload holds whole: 0x82 announces two with the second
  // cut, and 0x8F announces fifteen with one present.
  const std::vector<Case> cases = {
      {"base set past the stored sets",
       Bytes({0x3F, 0x82, 0x80}) + FloatBytes({0.0f}) + Bytes({0x81}) + FloatBytes({0.0f}), false, 4, 2},
      {"rotor atom missing", Bytes({0x3F, 0x81, 0x80}) + FloatBytes({0.0f}), true, 4, 2},
      {"no conformers", Bytes({0x3F, 0x80}), false, 4, 2},
      {"angles cut short", Bytes({0x3F, 0x82, 0x80}) + FloatBytes({0.0f}) + Bytes({0x80, 0, 0}), false, 4, 1},
      {"count past the payload", Bytes({0x3F, 0x8F, 0x80}) + FloatBytes({0.0f}), false, 4, 1},
  };
  for (const Case& c : cases) {
    XqMol mol;
    // The keeping reader is needed here, because the bare torsion record below is rebuilt from the
    // rotors and base sets on the molecule.
    ASSERT_EQ(ReadMCRecord(whole, *mol, Keeping()), 0) << c.what;
    ASSERT_EQ(mol->CountConfs(), 2u);
    // Atom 99 does not exist in propane, so the rotor can no longer be applied.
    if (c.missingAtom) XqSetRotor(*BondsOf(*mol)[0], 0, 99);
    XqPlatform::xqisstream in(ShortRecord(0x26, c.torsion));
    EXPECT_EQ(XqSystem::XqBReadTypedObject<XqMCMolBase>(in, *mol, Keeping()), c.status) << c.what;
    EXPECT_EQ(mol->CountConfs(), c.confsAfter) << c.what;
  }
}

TEST(BinaryTorsion, TypedAccessWarnsOnMismatch) {
  XqMol mol = Propane({0.0f});
  XqConfBase* conf = ConfsOf(*mol)[0];
  conf->DeleteData(XqConfTorsionTagId());
  // Puts an integer under the torsion tag, so that the typed access finds data of another type
  // there.
  conf->SetData(XqConfTorsionTagId(), 5);
  XqTest::XqMessageCapture capture;
  EXPECT_EQ(XqGetConfTorsion(*conf).count, 0u);
  // Reading gives an empty result and setting is refused, each with its own message, which makes
  // the two lines counted below.
  EXPECT_FALSE(XqSetConfTorsion(*conf, XqConfTorsionData(0, 0, nullptr)));
  ASSERT_EQ(capture.lines.size(), 2u);
  EXPECT_EQ(capture.lines[0], "data type mismatch found when using generic data");

  // Copies are deep.
  const float a[2] = {1.0f, 2.0f};
  XqConfTorsionData one(3, 2, a);
  XqConfTorsionData two = one;
  // Changing the copy must not reach the original; a shared array would show 9 in both.
  two.values[0] = 9.0f;
  EXPECT_EQ(one.values[0], 1.0f);
  // Assigning an empty value has to drop the old array, leaving a zero count and a null pointer.
  two = XqConfTorsionData();
  EXPECT_EQ(two.count, 0u);
  EXPECT_EQ(two.values, nullptr);
}
