#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqchem/xqhydrogens.h"
#include "xqiupac/namingzones.h"
#include "xqsystem/xqerror.h"
#include "xqtestcapture.h"

using namespace XqIUPAC;

namespace {

using NameCase = StyledNameCase;

TEST(StructureToName, PartAssembly) {
  XqChem::XqGraphMol empty;
  EXPECT_EQ(StructureToName(*empty, Style("corvane")), "");
  std::string name = "left over";
  EXPECT_TRUE(StructureToName(*empty, Style("corvane"), name));
  EXPECT_EQ(name, "");
  const NameCase cases[] = {
      {"CCO.CCO", "corvane", "ethanol"},
      {"CCO.CCO.O", "corvane", "ethanol hydrate"},
      {"CCO.O.O", "corvane", "ethanol dihydrate"},
      {"CCN.CCO", "corvane", "ethanamine; ethanol"},
      {"[Na+].[K+]", "corvane", "potassium sodium"},
      {"C#C.Br", "corvane", "acetylene hydrobromide"},
      {"C#C.C#C", "corvane", "acetylene"},
      {"[Na+]", "corvane", "sodium(1+)"},
      {"[Na+]", "autonom", "sodium(1+) cation"},
      {"[NaH]", "corvane", "sodium hydride"},
      {"[CaH2]", "corvane", "calcium dihydride"},
      {"[Fe+3]", "corvane", "iron(3+)"},
      {"[13C]", "corvane", "carbon-13"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(NameOf(c.smiles, c.style), c.name) << c.smiles << " " << c.style;
  // NH4+ is named as one atom in every built-in style.
  for (const char* style : {"corvane", "traditional", "systematic", "iupac", "cas", "casindex", "iupac79",
                            "iupac93", "acdname"})
    EXPECT_NE(NameOf("[NH4+]", style), "") << style;
}

TEST(StructureToName, StereoIsomericPartsShareAnEntryWithoutFlag6) {
  // Without flag 6 the two butenes have one key: one compound, one name.
  const StyleRecord noStereo({4});
  EXPECT_EQ(NameOf("C/C=C/C.C/C=C\\C", noStereo), "but-2-ene");
  // With it they are two compounds, joined with "; ".
  const StyleRecord stereo({4, 6});
  const std::string both = NameOf("C/C=C/C.C/C=C\\C", stereo);
  EXPECT_NE(both.find("; "), std::string::npos) << both;
}

TEST(StructureToName, Chains) {
  const NameCase cases[] = {
      {"CCCCCCCCC", "corvane", "nonane"},
      {"C=C", "corvane", "ethylene"},
      {"C=C", "systematic", "ethene"},
      {"C=CCC", "corvane", "but-1-ene"},
      {"C=CCC", "cas", "1-butene"},
      {"CC=CC", "cas", "2-butene"},
      {"C#CC", "systematic", "prop-1-yne"},
      {"CCCC(C)CC", "corvane", "3-methylhexane"},
      {"CC(C)CC(C)C", "corvane", "2,4-dimethylpentane"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(NameOf(c.smiles, c.style), c.name) << c.smiles << " " << c.style;
  EXPECT_EQ(ConnectedName("C#C", Style("corvane")), "acetylene");
  EXPECT_EQ(ConnectedName("C#C", Style("systematic")), "ethyne");
  EXPECT_EQ(ConnectedName("C=C=C", Style("corvane")), "allene");
  EXPECT_EQ(ConnectedName("C=C=C", Style("systematic")), "propa-1,2-diene");
}

TEST(StructureToName, Suffixes) {
  EXPECT_EQ(NameOf("CCO"), "ethanol");
  EXPECT_EQ(NameOf("CCN"), "ethanamine");
  EXPECT_EQ(NameOf("CC(O)C"), "propan-2-ol");
  EXPECT_EQ(NameOf("CC(O)C", "cas"), "2-propanol");
  EXPECT_EQ(ConnectedName("OCCO", Style("corvane")), "ethane-1,2-diol");
  EXPECT_EQ(ConnectedName("CC(C)=O", Style("corvane")), "propan-2-one");
  EXPECT_EQ(ConnectedName("CC(C)=O", Style("traditional")), "acetone");
  EXPECT_EQ(ConnectedName("CC(=O)O", Style("corvane")), "acetic acid");
  EXPECT_EQ(ConnectedName("CC(=O)O", Style("systematic")), "ethanoic acid");
  EXPECT_EQ(ConnectedName("OC(=O)CC(=O)O", Style("corvane")), "propanedioic acid");
  EXPECT_EQ(ConnectedName("OC(=O)CC(=O)O", Style("traditional")), "malonic acid");
  EXPECT_EQ(ConnectedName("OC(=O)CC(C(=O)O)CC(=O)O", Style("systematic")),
            "propane-1,2,3-tricarboxylic acid");
  EXPECT_EQ(NameOf("CCC#N"), "propanenitrile");
  EXPECT_EQ(NameOf("CCC=O"), "propanal");
  EXPECT_EQ(NameOf("CCC(=O)Cl"), "propanoyl chloride");
}

TEST(StructureToName, Esters) {
  EXPECT_EQ(NameOf("CCOC(C)=O", "corvane"), "ethyl acetate");
  EXPECT_EQ(NameOf("CCOC(C)=O", "cas"), "acetic acid ethyl ester");
  EXPECT_EQ(NameOf("CCOC(C)=O", "casindex"), "acetic acid, ethyl ester");
  EXPECT_EQ(NameOf("CCOC(C)=O", "systematic"), "ethyl ethanoate");
  EXPECT_EQ(NameOf("CCCC(=O)OC", "corvane"), "methyl butanoate");
}

TEST(StructureToName, Substituents) {
  EXPECT_EQ(NameOf("CCCC(C)CC"), "3-methylhexane");
  EXPECT_EQ(NameOf("CNC(C)=O"), "N-methylacetamide");
  EXPECT_EQ(NameOf("CNC(C)=O", "systematic"), "N-methylethanamide");
  EXPECT_EQ(NameOf("CN(C)CCO"), "2-(dimethylamino)ethanol");
  EXPECT_EQ(NameOf("CCOCC", "systematic"), "ethoxyethane");
  EXPECT_EQ(NameOf("CC(C)CCO", "casindex"), "1-butanol, 3-methyl-");
}

// Substituted aroyl, anilino and aryl-azo groups, and compound prefixes
// cited without a locant: each name as a chemist writes it (the forms OPSIN
// reads back to the structure).
TEST(StructureToName, SubstitutedGroupsAndCompoundPrefixes) {
  const NameCase cases[] = {
      {"OC(=O)CNC(=O)c1ccc(Cl)cc1", "corvane", "2-[(4-chlorobenzoyl)amino]acetic acid"},
      {"OC(=O)CNC(=O)c1ccc(Cl)cc1", "iupac", "2-[(4-chlorobenzoyl)amino]acetic acid"},
      {"OC(=O)COC(=O)c1ccc(Cl)cc1", "corvane", "2-[(4-chlorobenzoyl)oxy]acetic acid"},
      {"OC(=O)CN(C)c1cccc(F)c1", "corvane", "2-(3-fluoro-N-methyl-anilino)acetic acid"},
      {"OC(=O)CN(C)c1cccc(F)c1", "iupac", "2-(3-fluoro-N-methylanilino)acetic acid"},
      {"OC(=O)CN(C)c1ccccc1F", "iupac", "2-(2-fluoro-N-methylanilino)acetic acid"},
      {"Oc1ccc(N=Nc2ccc(Cl)cc2)cc1", "iupac", "4-[(4-chlorophenyl)diazenyl]phenol"},
      {"Oc1ccc(N=Nc2ccc(Cl)cc2)cc1", "corvane", "4-[(4-chlorophenyl)azo]phenol"},
      {"Oc1ccc(N=NC)cc1", "corvane", "4-(methylazo)phenol"},
      {"ClC(C1CCCCC1)c1ccccc1", "corvane", "[chloro(cyclohexyl)methyl]benzene"},
      {"ClC(C1CCCCC1)c1ccccc1", "iupac", "[chloro(cyclohexyl)methyl]benzene"},
      {"CC(C)Cc1ccccc1", "iupac", "(2-methylpropyl)benzene"},
      {"OC(=O)COCc1ccc(Cl)cc1", "traditional", "2-[(4-chlorobenzyl)oxy]acetic acid"},
      // A first prefix led by a letter locant is enclosed before hyphen-joined
      // ones ("o-tolyl-phenethyl" reads as a tolyl on the phenethyl group).
      {"Cc1ccccc1P(c1ccccc1)CCc1ccccc1", "corvane", "(o-tolyl)-phenethyl-phenyl-phosphane"},
      {"Cc1ccccc1P(c1ccccc1)c1ccccc1", "corvane", "o-tolyl(diphenyl)phosphane"},
      // The C=N descriptor of a group whose carbon lies outside the ring
      // carrying it has no locant; a chain carbon keeps its own.
      {"C\\N=C(/S)\\C1(CCCS1)c2cccc(C)n2", "iupac",
       "(Z)-N-methyl-2-(6-methylpyridin-2-yl)thiolane-2-carboximidothioic acid"},
      {"C\\N=C(/S)\\CC", "iupac", "(1Z)-N-methylpropanimidothioic acid"},
  };
  for (const NameCase& c : cases)
    EXPECT_EQ(NameOf(c.smiles, c.style), c.name) << c.smiles << " " << c.style;
}

// Hantzsch-Widman rings with two or more heteroatoms cite their locants
// wherever another arrangement exists, as a parent, a substituent prefix and
// a fusion component; a ring whose heteroatoms can stand one way only keeps
// the short name. Each name is read back to the structure by OPSIN.
TEST(StructureToName, HeteroatomLocantsOfHantzschWidmanRings) {
  const NameCase cases[] = {
      {"NC(=O)CCCCC1CCSS1", "corvane", "5-(1,2-dithiolan-3-yl)pentanamide"},
      {"NC(=O)CCCCC1CCSS1", "iupac", "5-(1,2-dithiolan-3-yl)pentanamide"},
      {"NC(=O)c1cn(Cc2c(F)cccc2F)nn1", "corvane",
       "1-[(2,6-difluorophenyl)methyl]-1,2,3-triazole-4-carboxamide"},
      {"NC(=O)c1cn(Cc2c(F)cccc2F)nn1", "traditional",
       "1-(2,6-difluorobenzyl)-1,2,3-triazole-4-carboxamide"},
      {"CN1C(=C(O)c2sc(Cl)cc2S1(=O)=O)C(=O)Nc3ccccn3", "iupac",
       "6-chloro-4-hydroxy-2-methyl-1,1-dioxo-N-(pyridin-2-yl)thieno[2,3-e][1,2]thiazine-3-"
       "carboxamide"},
      {"O1NC=CC=C1", "corvane", "2H-1,2-oxazine"},
      {"O1NC=CC=C1", "cas", "2H-1,2-oxazine"},
      {"c1cn[nH]n1", "iupac", "2H-1,2,3-triazole"},
      {"C1CCSS1", "traditional", "1,2-dithiolane"},
      {"c1cnnnn1", "corvane", "1,2,3,4-tetrazine"},
      {"Cc1nnsc1", "corvane", "4-methyl-1,2,3-thiadiazole"},
      {"c1nnn[nH]1", "corvane", "1H-tetrazole"},
      {"C1ON1", "iupac", "oxaziridine"},
  };
  for (const NameCase& c : cases)
    EXPECT_EQ(NameOf(c.smiles, c.style), c.name) << c.smiles << " " << c.style;
}

// A multiplied ion of a one-atom hydride is written "bis(...)": "diazanium"
// and "disulfanide" name the ions of the two-atom hydrides (OPSIN reads each
// name below back to the structure).
TEST(StructureToName, MultipliedHydrideIons) {
  const NameCase cases[] = {
      {"[NH4+].[NH4+].[O-]S([O-])(=O)=O", "iupac", "bis(azanium) sulfate"},
      {"[OH3+].[OH3+].[O-]S([O-])(=O)=O", "iupac", "bis(oxidanium) sulfate"},
      {"[Mg+2].[SH-].[SH-]", "corvane", "magnesium bis(sulfanide)"},
      {"[NH4+].[NH4+].[O-]S([O-])(=O)=O", "corvane", "diammonium sulfate"},
      {"[Na+].[Na+].[O-]S([O-])(=O)=O", "iupac", "disodium sulfate"},
  };
  for (const NameCase& c : cases)
    EXPECT_EQ(NameOf(c.smiles, c.style), c.name) << c.smiles << " " << c.style;
}

TEST(StructureToName, CheckedEntryReportsPlaceholders) {
  std::string name;
  XqChem::XqGraphMol mol;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, "[4H]C"));
  EXPECT_FALSE(StructureToName(*mol, Style("corvane"), name));
  EXPECT_NE(name.find("BLAH"), std::string::npos) << name;
  EXPECT_EQ(StructureToName(*mol, Style("corvane")), name);
  // A ring system that no method names: a placeholder and false.
  XqChem::XqGraphMol ring;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*ring, "C1CC2CC3CCC3CC2C1"));
  EXPECT_FALSE(StructureToName(*ring, Style("corvane"), name));
  EXPECT_NE(name.find("BLAH"), std::string::npos) << name;
  // A charged chain carbon is not expressed by the chain words: incomplete.
  for (const char* charged : {"CC(C)=[CH-]", "CC[CH-]CC"}) {
    XqChem::XqGraphMol ion;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*ion, charged));
    EXPECT_FALSE(StructureToName(*ion, Style("corvane"), name)) << charged << " " << name;
  }
  // The charge of an isocyano group belongs to its prefix: complete.
  XqChem::XqGraphMol isocyanide;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*isocyanide, "CC(C)[N+]#[C-]"));
  EXPECT_TRUE(StructureToName(*isocyanide, Style("corvane"), name));
  EXPECT_EQ(name, "2-isocyanopropane");
  // A named chain is complete.
  XqChem::XqGraphMol ethanol;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*ethanol, "CCO"));
  EXPECT_TRUE(StructureToName(*ethanol, Style("corvane"), name));
  EXPECT_EQ(name, "ethanol");
}

// Atomic numbers, map indexes and explicit hydrogen count, in atom order.
std::string Fingerprint(const XqChem::XqMolBase& mol) {
  std::string text;
  for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(mol))
    text += std::to_string(a.GetAtomicNum()) + ":" + std::to_string(a.GetMapIndex()) + ":" +
            std::to_string(a.GetImplicitHCount()) + " ";
  return text + (mol.IsReaction() ? "R" : "M") + std::to_string(mol.CountAtoms());
}

TEST(StructureToName, TheCallersMoleculeIsUnchanged) {
  for (const char* smiles : {"[H]OC([H])([H])[CH3:7]", "[CH3:2][CH2:1]O>>CC=O", "CC(=O)OCC.[Na+]"}) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles)) << smiles;
    const std::string before = Fingerprint(*mol);
    const std::string smilesBefore = XqChem::XqSmilesOf(*mol, XqChem::XqSmilesWriteFlag::Mapped);
    StructureToName(*mol, Style("corvane"));
    EXPECT_EQ(Fingerprint(*mol), before) << smiles;
    EXPECT_EQ(XqChem::XqSmilesOf(*mol, XqChem::XqSmilesWriteFlag::Mapped), smilesBefore) << smiles;
  }
}

TEST(StructureToName, AtomOrderDoesNotChangeTheName) {
  const char* const molecules[] = {"CCO.CCO.O", "CCN.CCO", "[Na+].[K+]", "C#C.Br", "CCCCCCCCC", "C=CCC",
                                   "CCCC(C)CC", "CNC(C)=O", "CCOC(C)=O", "OCCO", "CC(C)CC(C)C",
                                   "CN(C)CCO", "OC(=O)CC(=O)O", "CC(O)C"};
  std::mt19937 random(1234);
  for (const char* smiles : molecules) {
    for (const char* style : {"corvane", "systematic", "cas"}) {
      XqChem::XqGraphMol mol;
      ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles));
      const std::string expected = StructureToName(*mol, Style(style));
      for (int round = 0; round < 5; ++round) {
        std::vector<XqChem::XqAtomBase*> order;
        for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*mol)) order.push_back(&a);
        std::shuffle(order.begin(), order.end(), random);
        ASSERT_TRUE(mol->OrderAtoms(order));
        EXPECT_EQ(StructureToName(*mol, Style(style)), expected) << smiles << " " << style;
      }
    }
  }
}

}  // namespace

namespace {

TEST(StructureToName, EdgeCasesOfTheChainBuilders) {
  const NameCase cases[] = {
      // An addendum comes last.
      {"CCN.Cl", "corvane", "ethanamine hydrochloride"},
      // Equal locants: the substituent cited first gets the lower one.
      {"CCC(C)C(CC)CC", "cas", "3-ethyl-4-methylhexane"},
      // An S-alkyl thioate keeps its locant; a single O-alkyl group has none.
      {"CCSC(C)=O", "corvane", "S-ethyl ethanethioate"},
      {"CCSC(C)=O", "cas", "ethanethioic acid S-ethyl ester"},
      // A diester of a diacid.
      {"CCOC(=O)CC(=O)OCC", "corvane", "diethyl propanedioate"},
      {"CCOC(=O)CC(=O)OCC", "traditional", "malonic acid diethyl ester"},
      // A mixed diester: one " ester" after all the alkyl words (read back by OPSIN).
      {"CCOC(=O)CC(=O)OC", "traditional", "malonic acid O3-ethyl O1-methyl ester"},
      {"CCOC(=O)CC(=O)OC", "casindex", "propanedioic acid, O3-ethyl O1-methyl ester"},
      // A sulfonic acid ester on position 2 with the locant in front keeps its phrase.
      {"CC(C)S(=O)(=O)OC", "cas", "2-propanesulfonic acid methyl ester"},
      // Two amide groups at the chain ends: N and N'.
      {"CNC(=O)CCCCC(=O)NC", "corvane", "N,N'-dimethylhexanediamide"},
      {"CNC(=O)CCCCC(=O)NC", "traditional", "N,N'-dimethyladipamide"},
      // A hydrazide's second nitrogen is N'.
      {"CC(=O)NNC", "corvane", "N'-methylacetohydrazide"},
      // Methylene under flag 1, methylidene otherwise; flag 3 puts the double
      // bond into the principal chain.
      {"C=C(CC)CO", "corvane", "2-methylenebutan-1-ol"},
      {"C=C(CC)CO", "cas", "2-methylidene-1-butanol"},
      {"C=C(CC)CO", "traditional", "2-ethylprop-2-en-1-ol"},
      // Stereo descriptors (style flag 6): E/Z of the one chain double bond
      // without a locant, R/S at the chain locant.
      {"C/C=C/C", "corvane", "(E)-but-2-ene"},
      {"C/C=C\\C", "corvane", "(Z)-but-2-ene"},
      {"C[C@H](O)CC", "corvane", "(2S)-butan-2-ol"},
      {"CC/C=C/CCO", "systematic", "(E)-hex-3-en-1-ol"},
      // A one-atom chain writes no locants; the chloro prefix comes from the
      // group table.
      {"OCCl", "corvane", "chloromethanol"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(NameOf(c.smiles, c.style), c.name) << c.smiles << " " << c.style;
}

TEST(ZoneChoice, TiedRingZonesKeepTheFirst) {
  // Two phenyl rings joined by a chain tie as parents; without ring names
  // their substituent lists compare equal, and the lower zone stays parent.
  StateFixture f("c1ccccc1CCc1ccccc1", Style("corvane"));
  ASSERT_EQ(f.state->ringSystemCount, 2u);
  EXPECT_EQ(ChooseParentZone(*f.state), 1u);
}

}  // namespace

namespace {

// The trace lines (information messages of the handler) of naming
// 2,4-dimethylhexane at a trace level.
std::vector<std::string> TraceOfDimethylhexane(unsigned level) {
  XqChem::XqGraphMol mol;
  EXPECT_TRUE(XqChem::XqReadSmilesInto(*mol, "CCC(C)CC(C)C"));
  XqTest::XqMessageCapture capture(XqSystem::XqErrorLevel::Info);
  std::string name;
  EXPECT_TRUE(StructureToName(*mol, Style("corvane"), name, level));
  EXPECT_EQ(name, "2,4-dimethylhexane");
  EXPECT_EQ(capture.messages.size(), capture.lines.size()) << "only information messages";
  return capture.lines;
}

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

TEST(StructureToName, TraceLinesAtTheTraceLevel) {
  const std::vector<std::string> full = TraceOfDimethylhexane(2);
  for (const char* line :
       {"Part: CCC(C)CC(C)C", "Senior characteristic group ... none", "1 Zones", "0 Ring Systems",
        "Functional Group: *C", "Cache Miss: 0 *C methyl", "Cache Hit: 0 *C methyl"})
    EXPECT_NE(std::find(full.begin(), full.end(), line), full.end()) << line;
  EXPECT_TRUE(HasLineStartingWith(full, "CacheFunctionalGroup "));
  // Level 1 leaves out the cache lines.
  const std::vector<std::string> shorter = TraceOfDimethylhexane(1);
  EXPECT_NE(std::find(shorter.begin(), shorter.end(), "Functional Group: *C"), shorter.end());
  EXPECT_FALSE(HasLineStartingWith(shorter, "Cache"));
  // Silent at level 0.
  EXPECT_TRUE(TraceOfDimethylhexane(0).empty());
}

TEST(StructureToName, TheMessageLevelIsRestored) {
  const unsigned saved = XqSystem::XqGlobalErrorHandler.GetLevel();
  for (unsigned level : {1u, 3u}) {
    XqSystem::XqGlobalErrorHandler.SetLevel(level);
    NameOf("CCOC(C)=O.[Na+].C#C");
    EXPECT_EQ(XqSystem::XqGlobalErrorHandler.GetLevel(), level);
  }
  XqSystem::XqGlobalErrorHandler.SetLevel(saved);
}

// A 30-mer of thymidine units joined 3' to 5' by phosphodiester bridges
// (the shape of the oligonucleotide drugs): the configurations are ranked
// without growing the whole digraph of the chain, so the name is finished
// and complete. RDKit labels C4' and C1' (ring positions 2 and 5) R and C3'
// (position 3) S in every unit.
TEST(StructureToName, LongOligonucleotidesCarryEveryConfiguration) {
  std::string smiles;
  for (int i = 1; i < 30; ++i) smiles += "OC[C@H]1O[C@@H](N2C=C(C)C(=O)NC2=O)C[C@@H]1OP(=O)(O)";
  smiles += "OC[C@H]1O[C@@H](N2C=C(C)C(=O)NC2=O)C[C@@H]1O";
  XqChem::XqGraphMol mol;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles));
  for (const char* style : {"corvane", "iupac"}) {
    std::string name;
    EXPECT_TRUE(StructureToName(*mol, Style(style), name)) << style;
    std::size_t units = 0;
    for (std::size_t at = name.find("(2R,3S,5R)"); at != std::string::npos;
         at = name.find("(2R,3S,5R)", at + 1))
      ++units;
    EXPECT_EQ(units, 30u) << style;
  }
}

}  // namespace
