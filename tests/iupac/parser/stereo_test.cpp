// CIP ranking, R/S and E/Z labels, descriptor lists, and names with stereo
// descriptors end to end.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "parser_test_util.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/cipranking.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqGraphMol;
using XqTest::Canonical;
using XqTest::CanonicalOfSmiles;

// A molecule read from SMILES (atoms indexed in the order written).
struct Mol {
  explicit Mol(const char* smiles) {
    EXPECT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles)) << smiles;
    for (XqAtomBase& a : XqChem::XqAtomsOf(*mol)) atoms.push_back(&a);
  }
  XqBondBase& Bond(unsigned a, unsigned b) { return *atoms.at(a)->GetBond(atoms.at(b)); }
  // The ranked neighbours as atom indices; empty when the ranking fails.
  std::vector<unsigned> Ranked(unsigned center) {
    std::vector<XqAtomBase*> out;
    std::size_t bytes = 0;
    std::vector<unsigned> indices;
    if (!XqIUPAC::RankCipNeighbours(*mol, *atoms.at(center), out, bytes)) return indices;
    for (XqAtomBase* a : out) indices.push_back(a->GetIndex());
    return indices;
  }
  XqGraphMol mol;
  std::vector<XqAtomBase*> atoms;
};

using Order = std::vector<unsigned>;

TEST(CipRanking, DeeperSpheresDecideBetweenEqualFirstAtoms) {
  // Ethyl (C, H, H) above methyl (H, H, H).
  EXPECT_EQ(Mol("OC(C)CC").Ranked(1), (Order{0, 3, 2}));
  // The aldehyde carbon's duplicated oxygen: (O, O, H) above (O, H, H).
  EXPECT_EQ(Mol("NC(CO)C=O").Ranked(1), (Order{0, 4, 2}));
  // Deuterium outranks protium by mass.
  EXPECT_EQ(Mol("OC(C)C[2H]").Ranked(1), (Order{0, 3, 2}));
  // Isopropyl (C, C, H) above propyl (C, H, H), a difference in sphere 2
  // that the larger propyl branch does not outweigh deeper down.
  EXPECT_EQ(Mol("OC(CCC)C(C)C").Ranked(1), (Order{0, 5, 2}));
  // The first difference decides even when a later branch differs more.
  EXPECT_EQ(Mol("ClC(CCBr)CCCl").Ranked(1), (Order{0, 2, 5}));
}

TEST(CipRanking, TiesAndWrongDegreesCannotBeRanked) {
  XqTest::XqMessageCapture messages;
  // Two identical methyl groups.
  Mol twoMethyls("OC(C)C");
  EXPECT_TRUE(twoMethyls.Ranked(1).empty());
  EXPECT_FALSE(XqIUPAC::SetCipAtomLabel(*twoMethyls.mol, *twoMethyls.atoms[1], 'R'));
  EXPECT_EQ(XqIUPAC::GetCipAtomLabel(*twoMethyls.mol, *twoMethyls.atoms[1]), 'X');
  // An explicit hydrogen without mass number counts as protium.
  EXPECT_TRUE(Mol("OC(C)C[H]").Ranked(1).empty());
  // Two explicit bonds: 'X', not 'N'.
  Mol ethanol("CCO");
  EXPECT_EQ(XqIUPAC::GetCipAtomLabel(*ethanol.mol, *ethanol.atoms[1]), 'X');
  // A terminal double bond has no partner on its CH2 end.
  Mol propene("C=CC");
  EXPECT_EQ(XqIUPAC::GetCipBondLabel(*propene.mol, propene.Bond(0, 1)), 'X');
  EXPECT_FALSE(XqIUPAC::SetCipBondLabel(*propene.mol, propene.Bond(0, 1), 'E'));
  // Two equal partners on one end.
  Mol isobutene("CC(C)=CC");
  EXPECT_EQ(XqIUPAC::GetCipBondLabel(*isobutene.mol, isobutene.Bond(1, 3)), 'X');
  EXPECT_TRUE(messages.messages.empty());
}

TEST(CipRanking, SpentByteBudgetStopsTheRanking) {
  Mol m("FC(Cl)Br");
  m.mol->SetTitle("halothane part");
  std::vector<XqAtomBase*> out;
  XqTest::XqMessageCapture output;
  std::size_t bytes = XqIUPAC::kCipByteLimit;
  EXPECT_FALSE(XqIUPAC::RankCipNeighbours(*m.mol, *m.atoms[1], out, bytes));
  EXPECT_EQ(output.Text(), "Warning: Problem getting CIP stereo for atom 1 of halothane part\n");
  // One byte less still lets the first node grow.
  bytes = XqIUPAC::kCipByteLimit - 1;
  EXPECT_FALSE(XqIUPAC::RankCipNeighbours(*m.mol, *m.atoms[1], out, bytes));
  // Each node counts 12 bytes: the three halogen nodes here.
  bytes = 0;
  EXPECT_TRUE(XqIUPAC::RankCipNeighbours(*m.mol, *m.atoms[1], out, bytes));
  EXPECT_EQ(bytes, 3 * XqIUPAC::kCipNodeBytes);
  // A bond fails without a message.
  Mol butene("CC=CC");
  XqAtomBase* pair[2];
  const std::string before = output.Text();
  bytes = XqIUPAC::kCipByteLimit;
  EXPECT_FALSE(XqIUPAC::RankCipBondEnds(butene.Bond(1, 2), *butene.mol, pair, bytes));
  EXPECT_EQ(output.Text(), before);
  bytes = 0;
  ASSERT_TRUE(XqIUPAC::RankCipBondEnds(butene.Bond(1, 2), *butene.mol, pair, bytes));
  EXPECT_EQ(pair[0], butene.atoms[0]);
  EXPECT_EQ(pair[1], butene.atoms[3]);
}

// Thymidine units joined 3' to 5' by phosphodiester bridges: every sugar ring
// doubles the paths of the digraph, so the whole digraph of a 30-mer lies far
// beyond the budget. Each unit is 23 atoms (the hydrogens of the bracket
// atoms follow them): its C5' at 1, C4' at 2 with its hydrogen at 3, O4' at
// 4, C1' at 5 and C3' at 17.
std::string ThymidineChain(unsigned units) {
  std::string smiles;
  for (unsigned i = 1; i < units; ++i) smiles += "OC[C@H]1O[C@@H](N2C=C(C)C(=O)NC2=O)C[C@@H]1OP(=O)(O)";
  return smiles + "OC[C@H]1O[C@@H](N2C=C(C)C(=O)NC2=O)C[C@@H]1O";
}

TEST(CipRanking, LongChainsOfRingsRankWithinAFewSpheres) {
  const std::string smiles = ThymidineChain(30);
  Mol m(smiles.c_str());
  const unsigned unit = 15 * 23;
  // C4': O4' above C3' (O, C, H) above C5' (O, H, H) above H, worked by hand.
  std::vector<XqAtomBase*> out;
  std::size_t bytes = 0;
  XqTest::XqMessageCapture messages;
  ASSERT_TRUE(XqIUPAC::RankCipNeighbours(*m.mol, *m.atoms[unit + 2], out, bytes));
  EXPECT_EQ(out, (std::vector<XqAtomBase*>{m.atoms[unit + 4], m.atoms[unit + 17], m.atoms[unit + 1],
                                            m.atoms[unit + 3]}));
  // Two spheres settle it: a few dozen nodes, not the budget.
  EXPECT_LT(bytes, 1000 * XqIUPAC::kCipNodeBytes);
  // The labels RDKit gives the unit's centres.
  EXPECT_EQ(XqIUPAC::GetCipAtomLabel(*m.mol, *m.atoms[unit + 2]), 'R');
  EXPECT_EQ(XqIUPAC::GetCipAtomLabel(*m.mol, *m.atoms[unit + 5]), 'R');
  EXPECT_EQ(XqIUPAC::GetCipAtomLabel(*m.mol, *m.atoms[unit + 17]), 'S');
  EXPECT_TRUE(messages.messages.empty());
}

TEST(CipLabels, AtomLabelsSetAndReadBack) {
  for (char code : {'R', 'S'}) {
    Mol m("FC(Cl)Br");
    EXPECT_EQ(XqIUPAC::GetCipAtomLabel(*m.mol, *m.atoms[1]), 'N');
    ASSERT_TRUE(XqIUPAC::SetCipAtomLabel(*m.mol, *m.atoms[1], code));
    EXPECT_EQ(XqIUPAC::GetCipAtomLabel(*m.mol, *m.atoms[1]), code);
    EXPECT_EQ(Canonical(*m.mol),
              CanonicalOfSmiles(code == 'R' ? "F[C@H](Cl)Br" : "F[C@@H](Cl)Br"));
  }
  // Four explicit neighbours: O > N > ethyl > methyl.
  Mol m("NC(O)(C)CC");
  ASSERT_TRUE(XqIUPAC::SetCipAtomLabel(*m.mol, *m.atoms[1], 'S'));
  EXPECT_EQ(XqIUPAC::GetCipAtomLabel(*m.mol, *m.atoms[1]), 'S');
  EXPECT_EQ(Canonical(*m.mol), CanonicalOfSmiles("N[C@](O)(C)CC"));
  // Other codes are refused at once.
  EXPECT_FALSE(XqIUPAC::SetCipAtomLabel(*m.mol, *m.atoms[1], 'E'));
  EXPECT_EQ(XqIUPAC::GetCipAtomLabel(*m.mol, *m.atoms[1]), 'S');
}

TEST(CipLabels, BondLabelsSetAndReadBack) {
  struct Case {
    const char* smiles;
    unsigned a, b;
    char code;
    const char* expected;
  };
  const Case cases[] = {
      {"CC=CC", 1, 2, 'E', "C/C=C/C"},
      {"CC=CC", 1, 2, 'Z', "C/C=C\\C"},
      // Chlorine outranks the ethyl group on its end.
      {"ClC(CC)=CC", 1, 4, 'E', "Cl/C(CC)=C/C"},
      {"ClC(CC)=CC", 1, 4, 'Z', "Cl/C(CC)=C\\C"},
  };
  for (const Case& c : cases) {
    Mol m(c.smiles);
    EXPECT_EQ(XqIUPAC::GetCipBondLabel(*m.mol, m.Bond(c.a, c.b)), 'N') << c.smiles;
    ASSERT_TRUE(XqIUPAC::SetCipBondLabel(*m.mol, m.Bond(c.a, c.b), c.code)) << c.smiles;
    EXPECT_EQ(XqIUPAC::GetCipBondLabel(*m.mol, m.Bond(c.a, c.b)), c.code) << c.smiles;
    EXPECT_EQ(Canonical(*m.mol), CanonicalOfSmiles(c.expected)) << c.smiles;
  }
  Mol m("CC=CC");
  EXPECT_FALSE(XqIUPAC::SetCipBondLabel(*m.mol, m.Bond(1, 2), 'R'));
}

// --- Descriptor lists -----------------------------------------------------

struct ListResult {
  bool result;
  bool recognised;
  std::vector<XqIUPAC::StereoRecord> records;
  std::string rest;  // the normalised text from the cursor on
};

std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

ListResult ReadList(const char* text) {
  XqGraphMol mol;
  XqIUPAC::NameParser parser(*mol, text);
  parser.Lexer().NextToken();  // the "("
  ListResult r;
  r.result = parser.ParseStereoDescriptors(r.recognised);
  r.records = parser.Scope()->stereo;
  r.rest = parser.Lexer().GetPosition();
  return r;
}

TEST(StereoDescriptorLists, RecordsCodesWithTheirLocants) {
  struct Case {
    const char* text;
    std::vector<std::pair<unsigned, unsigned>> records;
  };
  const Case cases[] = {
      {"(2E,4Z)-hexa", {{'E', 0x7f000200}, {'Z', 0x7f000400}}},
      {"(E)-but", {{'E', 0}}},
      {"(R)-x", {{'R', 0}}},
      {"(S)-x", {{'S', 0}}},
      {"(R*,S*)-x", {{'R', 0}, {'S', 0}}},
      {"(4aR,8aS)-x", {{'R', 0x7f000410}, {'S', 0x7f000810}}},
      {"(1S,2R,5S)-x", {{'S', 0x7f000100}, {'R', 0x7f000200}, {'S', 0x7f000500}}},
      {"(Z)-x", {{'Z', 0}}},
      {"(2Z,4E)-x", {{'Z', 0x7f000200}, {'E', 0x7f000400}}},
      // (cis)- and (trans)- stand for the bare words (Z and E), marked as
      // bracketed.
      {"(cis)-x", {{'Z', 0}}},
      {"(trans)-x", {{'E', 0}}},
      {"(+)-x", {}},
      {"(-)-x", {}},
      {"(\xb1)-x", {}},
  };
  for (const Case& c : cases) {
    const ListResult r = ReadList(c.text);
    EXPECT_TRUE(r.result) << c.text;
    EXPECT_TRUE(r.recognised) << c.text;
    ASSERT_EQ(r.records.size(), c.records.size()) << c.text;
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_EQ(r.records[i].code, c.records[i].first) << c.text;
      EXPECT_EQ(r.records[i].locant, c.records[i].second) << c.text;
      const bool bracketedWord = c.text[1] == 'c' || c.text[1] == 't';
      EXPECT_EQ(r.records[i].word, bracketedWord ? XqIUPAC::kBracketedStereoWord : 0u) << c.text;
    }
    const std::string text = c.text;
    EXPECT_EQ(r.rest, Upper(text.substr(text.find(")-") + 2))) << c.text;
  }
}

TEST(StereoDescriptorLists, OtherParenthesesAreNoList) {
  for (const char* text : {"(S-methyl)x", "(2-chloroethyl)x", "(methyl)x"}) {
    const ListResult r = ReadList(text);
    EXPECT_TRUE(r.result) << text;
    EXPECT_FALSE(r.recognised) << text;
    EXPECT_TRUE(r.records.empty()) << text;
    EXPECT_EQ(r.rest, Upper(text + 1)) << text;  // the cursor is back after "("
  }
}

TEST(StereoDescriptorLists, BrokenListsAreSyntaxErrors) {
  for (const char* text : {"(1R,2cis)-x", "(2cis)-x", "(R,methyl)-x", "(R)x", "(R,S"}) {
    XqTest::XqMessageCapture messages;
    const ListResult r = ReadList(text);
    EXPECT_FALSE(r.result) << text;
    EXPECT_TRUE(r.recognised) << text;
    EXPECT_GE(messages.messages.size(), 2u) << text;  // the name and the caret
  }
}

// --- Names ----------------------------------------------------------------

TEST(StereoNames, DescriptorsGiveTheirConfigurations) {
  struct Case {
    const char* name;
    const char* smiles;
  };
  const Case cases[] = {
      {"(E)-but-2-ene", "C/C=C/C"},
      {"(Z)-but-2-ene", "C/C=C\\C"},
      {"trans-but-2-ene", "C/C=C/C"},
      {"cis-but-2-ene", "C/C=C\\C"},
      {"(2E)-but-2-ene", "C/C=C/C"},
      {"(2E,4Z)-hexa-2,4-diene", "C/C=C/C=C\\C"},
      {"(2Z,4Z)-hexa-2,4-diene", "C/C=C\\C=C/C"},
      {"(R)-bromochlorofluoromethane", "F[C@H](Cl)Br"},
      {"(S)-bromochlorofluoromethane", "F[C@@H](Cl)Br"},
      {"(+)-butan-2-ol", "CCC(C)O"},
      {"(\xb1)-butan-2-ol", "CCC(C)O"},
      {"(cis)-but-2-ene", "C/C=C\\C"},
      {"(2R)-butan-2-ol", "CC[C@@H](C)O"},
      {"(2S)-butan-2-ol", "CC[C@H](C)O"},
      {"(2R,3S)-3-chlorobutan-2-ol", "C[C@@H](O)[C@H](C)Cl"},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, c.name)) << c.name;
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(c.smiles)) << c.name;
  }
}

// An E or Z that names no double bond it can set fails the name with a
// message; so does a cis or trans word that names none (a ring's relative
// configuration, which is not read): the configuration is never dropped.
TEST(StereoNames, DescriptorsThatCannotApplyFail) {
  const char* const failing[] = {
      "(E)-propene",  // a terminal double bond
      "(Z)-butane",   // no double bond at all
  };
  for (const char* name : failing) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    ASSERT_FALSE(messages.lines.empty()) << name;
    EXPECT_NE(messages.lines.front().find("names no stereocentre or double bond it can set"),
              std::string::npos)
        << name;
  }
  XqGraphMol mol;
  XqTest::XqMessageCapture messages;
  EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, "cis-1,2-dimethylcyclohexane"));
  EXPECT_FALSE(messages.lines.empty());
}

// Expected structures as OPSIN writes them.
TEST(StereoNames, DescriptorWithoutLocantTakesTheOneStereocentre) {
  struct Case {
    const char* name;
    const char* smiles;
  };
  const Case cases[] = {
      {"(R)-butan-2-ol", "C[C@H](CC)O"},
      {"(S)-butan-2-ol", "C[C@@H](CC)O"},
      {"(R)-2-chlorobutane", "Cl[C@H](C)CC"},
      {"(S)-2-chlorobutane", "Cl[C@@H](C)CC"},
      {"(S)-1-chloro-1-(1-chloroethyl)cyclohexane", "ClC1(CCCCC1)[C@H](C)Cl"},
      {"(E)-1-(prop-1-en-1-yl)cyclohexane", "C(=C\\C)/C1CCCCC1"},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, c.name)) << c.name;
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(c.smiles)) << c.name;
    EXPECT_TRUE(messages.messages.empty()) << c.name;
  }
}

TEST(StereoNames, DescriptorWithoutLocantAndWithoutOnePlaceIsASyntaxError) {
  const char* const names[] = {
      "(R)-propan-2-ol",                          // no stereocentre
      "(R)-butane",                               // no stereocentre
      "(R)-3-chlorobutan-2-ol",                   // two stereocentres
      "(E)-1,2-di(prop-1-en-1-yl)cyclohexane",    // two double bonds
  };
  for (const char* name : names) {
    XqGraphMol mol;
    XqTest::XqMessageCapture output;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_NE(output.Text().find("^\n"), std::string::npos) << name << output.Text();
  }
}

TEST(StereoNames, ChainAldehydeOximesTakeTheirDescriptors) {
  struct Case {
    const char* name;
    const char* smiles;
  };
  const Case cases[] = {
      {"(1E)-ethanal oxime", "C(\\C)=N/O"},
      {"(E)-ethanal oxime", "C(\\C)=N/O"},
      {"(1Z)-propanal oxime", "C(/CC)=N/O"},
      {"(Z)-ethanal oxime", "C(/C)=N/O"},
      {"(E)-acetaldehyde oxime", "C(\\C)=N/O"},
      {"(2E)-but-2-enal oxime", "C/C=C/C=NO"},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, c.name)) << c.name;
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(c.smiles)) << c.name;
  }
}

TEST(StereoNames, SignWithoutHyphenIsASyntaxError) {
  XqGraphMol mol;
  XqTest::XqMessageCapture output;
  EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, "(+)butan-2-ol"));
  const std::string text = output.Text();
  EXPECT_NE(text.find("Warning: Expected token 0006 but found "), std::string::npos) << text;
  EXPECT_NE(text.find("(+)BUTAN-2-OL\n"), std::string::npos) << text;
  EXPECT_NE(text.find("   ^\n"), std::string::npos) << text;
}

}  // namespace
