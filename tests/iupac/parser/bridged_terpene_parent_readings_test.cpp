// The retained bridged parents (norbornane, bornane, norcarane, norpinane,
// quinuclidine, adamantane, cubane) and the terpene parents named by ring
// position (p-menthane, p-cymene), each with a located group so that the
// numbering of the parent is seen; and the forms around them that are not
// read, each failing with a message that says which: suffixes after a
// parent named by position, unsaturated rings named from norbornane,
// several spiro atoms, spiro unions, spiro ring sizes that miss the stem,
// and von Baeyer names of more than two rings in every superscript spelling.
// Expected structures are OPSIN's unless a comment says they were worked by
// hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Norbornane has its bridgeheads at 1 and 4 and C7 between them; bornane
// adds methyls 8 and 9 on C7 and 10 on C1; norcarane is bicyclo[4.1.0]
// with C7 the three-membered ring's CH2; norpinane is bicyclo[3.1.1] with
// two one-atom bridges 6 and 7; quinuclidine has N1. A group named on the
// stem without a locant takes position 2.
TEST(BridgedTerpeneParentReadings, BridgedParentsNumberTheirAtoms) {
  const NameCase cases[] = {
      {"norbornane", "C12CCC(CC1)C2"},
      {"2-chloronorbornane", "ClC1C2CCC(C1)C2"},
      {"7-methylnorbornane", "CC1C2CCC1CC2"},
      {"norbornan-2-one", "C12C(CC(CC1)C2)=O"},
      {"norbornan-7-one", "C12CCC(CC1)C2=O"},
      {"2-norbornyl acetate", "C(C)(=O)OC1C2CCC(C1)C2"},
      {"7-norbornyl acetate", "C(C)(=O)OC1C2CCC1CC2"},
      {"norbornan-2-ylamine", "C12C(CC(CC1)C2)N"},
      {"2-chloronorcamphane", "ClC1C2CCC(C1)C2"},
      {"bornane", "C12(CCC(CC1)C2(C)C)C"},
      {"camphane", "C12(CCC(CC1)C2(C)C)C"},
      {"bornan-2-one", "C12(C(CC(CC1)C2(C)C)=O)C"},
      {"bornan-2-ol", "C12(C(CC(CC1)C2(C)C)O)C"},
      {"bornyl acetate", "C(C)(=O)OC1C2(CCC(C1)C2(C)C)C"},
      {"10-chlorobornane", "ClCC12CCC(CC1)C2(C)C"},
      {"8-bromobornane", "BrCC1(C2(CCC1CC2)C)C"},
      {"9-bromobornan-2-one", "BrCC1(C2(C(CC1CC2)=O)C)C"},
      {"7,7-dichloronorcarane", "ClC1(C2CCCCC21)Cl"},
      {"norcarane-7-carboxylic acid", "C12CCCCC1C2C(=O)O"},
      {"norpinane", "C12CCCC(C1)C2"},
      {"6,6-dimethylnorpinan-2-one", "CC1(C2CCC(C1C2)=O)C"},
      {"2,6,6-trimethylnorpinane", "CC1C2C(C(CC1)C2)(C)C"},
      {"quinuclidin-3-ol", "N12CC(C(CC1)CC2)O"},
      {"3-chloroquinuclidine", "ClC1CN2CCC1CC2"},
      {"quinuclidin-3-yl acetate", "C(C)(=O)OC1CN2CCC1CC2"},
      {"1-methylquinuclidinium iodide", "[I-].C[N+]12CCC(CC1)CC2"},
      {"1,4-diazabicyclo[2.2.2]octane", "N12CCN(CC1)CC2"},
      {"2-methyladamantan-2-ol", "CC1(C2CC3CC(CC1C3)C2)O"},
      {"adamantan-1-amine", "C12(CC3CC(CC(C1)C3)C2)N"},
      {"1,3-dimethyladamantane", "CC12CC3(CC(CC(C1)C3)C2)C"},
      {"2-adamantyl acetate", "C(C)(=O)OC1C2CC3CC(CC1C3)C2"},
      {"cubane-1,4-dicarboxylic acid", "C12(C3C4C5(C3C1C5C24)C(=O)O)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// p-Menthane and p-cymene number the ring from the carbon of the methyl
// (C7), the isopropyl on C4 with C8 and the methyls 9 and 10; m- and o-
// put the isopropyl on C3 and C2. OPSIN numbers the cymenes from the
// isopropyl's carbon instead, so the located cymenes were worked by hand:
// 2-chloro-p-cymene has the chlorine beside the methyl, 3-hydroxy-p-cymene
// is thymol (the hydroxy beside the isopropyl), 4-chloro-m-cymene has the
// chlorine beside the isopropyl and across from the methyl.
TEST(BridgedTerpeneParentReadings, TerpeneParentsNamedByPositionNumberFromTheMethyl) {
  const NameCase cases[] = {
      {"p-menthane", "C1(CCC(CC1)C(C)C)C"},
      {"m-menthane", "C1(CC(CCC1)C(C)C)C"},
      {"o-menthane", "C1(C(CCCC1)C(C)C)C"},
      {"3-chloro-p-menthane", "ClC1CC(CCC1C(C)C)C"},
      {"8-chloro-p-menthane", "ClC(C1CCC(CC1)C)(C)C"},
      {"2-methyl-p-menthane", "CC1C(CCC(C1)C(C)C)C"},
      {"menthol", "C1(CC(C(CC1)C(C)C)O)C"},
      {"p-cymene", "C1(=CC=C(C=C1)C)C(C)C"},
      {"m-cymene", "C1(=CC(=CC=C1)C)C(C)C"},
      {"o-cymene", "C=1(C(=CC=CC1)C)C(C)C"},
      {"2-chloro-p-cymene", "Cc1ccc(C(C)C)cc1Cl"},
      {"3-hydroxy-p-cymene", "Cc1ccc(C(C)C)c(O)c1"},
      {"7-chloro-p-cymene", "ClCc1ccc(C(C)C)cc1"},
      {"4-chloro-m-cymene", "Cc1ccc(Cl)c(C(C)C)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A parent named by ring position is a whole compound: its words give no
// numbering for a suffix after them (p-menthan-3-ol is menthol, named
// "menthol" or on the cyclohexane ring), and the terpene words are read
// whole, not as stems with endings of their own. The stems norborn and born
// take only "yl"; their unsaturated rings are named as von Baeyer names.
// By hand.
TEST(BridgedTerpeneParentReadings, SuffixesAfterPositionWordsAndNorborneneSaySo) {
  const char* position = "A parent named by ring position (p-menthane, p-cymene, p-xylene)";
  const char* stems = "Names built on the stems of p-menthane and p-cymene";
  const char* norbornene = "Unsaturated rings named from norbornane or bornane";
  const FailCase failures[] = {
      {"p-menthane-3-ol", position},
      {"p-menthane-3,8-diol", position},
      {"p-cymene-2-ol", position},
      {"p-xylene-alpha,alpha'-diol", position},
      {"m-cresol-4-sulfonic acid", position},
      {"p-menthan-3-ol", stems},
      {"p-menth-1-ene", stems},
      {"p-mentha-1,8-diene", stems},
      {"p-cymen-8-ol", stems},
      {"menthone", stems},
      {"menthyl acetate", stems},
      {"norbornene", norbornene},
      {"norborn-2-ene", norbornene},
      {"norbornadiene", norbornene},
      {"5-norbornene-2-carboxylic acid", norbornene},
      {"norborn-5-en-2-yl acetate", norbornene},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"bicyclo[2.2.1]hept-2-ene", "C12C=CC(CC1)C2"},
      {"bicyclo[2.2.1]hepta-2,5-diene", "C12C=CC(C=C1)C2"},
      {"bicyclo[2.2.1]hept-5-ene-2-carboxylic acid", "C12C(CC(C=C1)C2)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Only monospiro names of monocycles are read: the ring sizes in the
// brackets must give the stem's count of atoms, and a spiro atom joins two
// rings. Names with several spiro atoms, spiro unions of ring components
// and ring sizes that miss the stem fail and say which; a third ring size on
// the one spiro atom gives it six bonds. By hand.
TEST(BridgedTerpeneParentReadings, UnreadSpiroFormsSaySo) {
  const char* several = "Spiro names of more than one spiro atom";
  const char* unions = "Spiro unions of ring components";
  const char* sizes = "The ring sizes of the spiro[x.y] name do not fit";
  const FailCase failures[] = {
      {"dispiro[4.2.4.2]tetradecane", several},
      {"dispiro[5.1.5.3]hexadecane", several},
      {"dispiro[4.2.4.2]tetradecan-6-yl acetate", several},
      {"1,4-dioxadispiro[4.2.4.2]tetradecane", several},
      {"trispiro[2.0.2.0.2.0]nonane", several},
      {"spiro[cyclohexane-1,1'-indene]", unions},
      {"1,1'-spirobi[indene]", unions},
      {"spiro[4.5]undecane", sizes},
      {"spiro[4.2.4.2]tetradecane", sizes},
      {"spiro[4.5]dec-11-ene", sizes},
      {"spiro[4.4.4]tridecane", "6 bonds, above its highest usual valence 4"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"spiro[4.5]decane", "C1CCC2(CC1)CCCC2"},
      {"1,4-dioxaspiro[4.5]decan-8-one", "O=C1CCC2(CC1)OCCO2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The superscript locants of a von Baeyer name's secondary bridges are
// written in many ways (1^3,7, 1~3,7~, 1(3,7), 1^{3,7}, or run into the
// bridge's number, 13,7); every spelling fails with the same message, in
// every context. By hand.
TEST(BridgedTerpeneParentReadings, PolycyclicVonBaeyerNamesSaySoInEverySpelling) {
  const char* vonBaeyer = "Von Baeyer names of more than two rings";
  const FailCase failures[] = {
      {"tricyclo[3.3.1.1~3,7~]decane", vonBaeyer},
      {"tricyclo[3.3.1.13,7]decane", vonBaeyer},
      {"tricyclo[3.3.1.1^{3,7}]decane", vonBaeyer},
      {"tricyclo[5.2.1.02,6]dec-3-ene", vonBaeyer},
      {"tricyclo[5.2.1.0~2,6~]decane", vonBaeyer},
      {"tricyclo[5.2.1.0^2,6]dec-3-ene", vonBaeyer},
      {"tricyclo[3.3.1.1~3,7~]decan-1-ol", vonBaeyer},
      {"tricyclo[3.3.1.1~3,7~]dec-1-yl acetate", vonBaeyer},
      {"N-(tricyclo[3.3.1.1^3,7]dec-1-yl)acetamide", vonBaeyer},
      {"Tricyclo[3.3.1.13,7]decane-1-carboxylic acid, methyl ester", vonBaeyer},
      {"tricyclo[2.2.1.0^2,6]heptane", vonBaeyer},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
