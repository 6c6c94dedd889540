// Names that must give the molecule a chemist means by them, or fail with a
// message: cyclopentadienyl groups, chalcogenides after an onium cation or a
// metal, cis and trans before a ring, amino-acid names with configuration
// prefixes, and fused names that leave their hydrogen open. Expected
// structures are OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;
using XqTest::XqMessageCapture;

// Cyclopentadienyl is cyclopenta-2,4-dien-1-yl: its attachment carbon keeps
// a hydrogen, as does the charged carbon of its ions. Other unlocated ring
// enyl groups and written locants keep their reading.
TEST(IntendedMolecules, CyclopentadienylGroups) {
  const NameCase cases[] = {
      {"dichlorobis(cyclopentadienyl)titanium", "Cl[Ti](Cl)(C1C=CC=C1)C1C=CC=C1"},
      {"bis(cyclopentadienyl)iron", "C1=CC([Fe]C2C=CC=C2)C=C1"},
      {"cyclopentadienyltrimethylsilane", "C[Si](C)(C)C1C=CC=C1"},
      {"cyclopentadienylbenzene", "C1=CC(c2ccccc2)C=C1"},
      {"cyclopentadienylsodium", "[Na]C1C=CC=C1"},
      // The ions on C1 likewise: the cyclopentadienide anion, not a vinyl
      // anion.
      {"sodium cyclopentadienide", "[Na+].c1cc[cH-]c1"},
      {"cyclopentadienylium", "C1=C[CH+]C=C1"},
      {"cyclopenta-1,3-dien-1-ylbenzene", "C1=CCC(c2ccccc2)=C1"},
      {"cyclopenta-2,4-dien-1-ylbenzene", "C1=CC(c2ccccc2)C=C1"},
      {"cyclohexenylbenzene", "C1=C(c2ccccc2)CCCC1"},
      {"cyclohexadienylbenzene", "C1=CCCC(c2ccccc2)=C1"},
      {"cycloheptatrienylbenzene", "C1=CC=C(c2ccccc2)CC=C1"},
      {"cyclopentadiene", "C1=CCC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A chalcogenide after a cation whose charged atom has no bond to spare, a
// ring onium among them, is the dianion of the salt: two cations balance
// it (by hand; OPSIN reads none of these).
TEST(IntendedMolecules, ChalcogenidesOfOniumCations) {
  const NameCase cases[] = {
      {"1-methylpyridinium sulfide", "C[n+]1ccccc1.C[n+]1ccccc1.[S-2]"},
      {"1-methylpyridinium selenide", "C[n+]1ccccc1.C[n+]1ccccc1.[Se-2]"},
      {"1-methylpyridinium telluride", "C[n+]1ccccc1.C[n+]1ccccc1.[Te-2]"},
      {"1-ethylquinolinium sulfide", "CC[n+]1cccc2ccccc21.CC[n+]1cccc2ccccc21.[S-2]"},
      {"pyridinium sulfide", "c1cc[nH+]cc1.c1cc[nH+]cc1.[S-2]"},
      {"tetramethylammonium sulfide", "C[N+](C)(C)C.C[N+](C)(C)C.[S-2]"},
      // The oxide of a neutral ring nitrogen stays its N-oxide.
      {"pyridine 1-oxide", "[O-][n+]1ccccc1"},
      {"quinoline 1-oxide", "[O-][n+]1cccc2ccccc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A chalcogenide of a metal named without its charge: where the metal's
// salts carry a charge other than 2+, the salt's ions (Rb2S, La2O3 by hand;
// a double bond would misstate the formula); a dipositive metal keeps the
// one-to-one reading the reference data give (Wikidata: CdSe as Cd=Se;
// OPSIN: PbS, HgTe and NiS covalent, zinc's as ions); with a charge written
// it is the salt.
TEST(IntendedMolecules, ChalcogenidesOfMetals) {
  const NameCase cases[] = {
      {"cadmium telluride", "[Cd]=[Te]"},
      {"cadmium sulfide", "[Cd]=S"},
      {"cadmium selenide", "[Cd]=[Se]"},
      {"cadmium oxide", "[Cd]=O"},
      {"cadmium chloride", "[Cd+2].[Cl-].[Cl-]"},
      {"zinc sulfide", "[Zn+2].[S-2]"},
      {"zinc selenide", "[Zn+2].[Se-2]"},
      {"lanthanum oxide", "[La+3].[La+3].[O-2].[O-2].[O-2]"},
      {"rubidium sulfide", "[Rb+].[Rb+].[S-2]"},
      {"nickel sulfide", "S=[Ni]"},
      {"cadmium(II) telluride", "[Cd+2].[Te-2]"},
      {"lead sulfide", "S=[Pb]"},
      {"mercury telluride", "[Te]=[Hg]"},
      {"lead(II) sulfide", "[Pb+2].[S-2]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A metal named without its charge: lead's salts are lead(II) throughout,
// as its halides (OPSIN); copper's copper(II); iron and tin, with two common
// charges each, fail alike for every anion.
TEST(IntendedMolecules, SaltsOfMetalsNamedWithoutCharge) {
  const NameCase cases[] = {
      {"lead chloride", "Cl[Pb]Cl"},
      {"lead acetate", "[Pb+2].CC(=O)[O-].CC(=O)[O-]"},
      // The nitrate written with pentavalent nitrogen, as the parser draws it.
      {"lead nitrate", "[Pb+2].[O-]N(=O)=O.[O-]N(=O)=O"},
      {"lead sulfate", "[Pb+2].[O-]S(=O)(=O)[O-]"},
      {"lead iodide", "[Pb+2].[I-].[I-]"},
      {"lead carbonate", "[Pb+2].[O-]C([O-])=O"},
      {"copper chloride", "[Cu+2].[Cl-].[Cl-]"},
      {"copper acetate", "[Cu+2].CC(=O)[O-].CC(=O)[O-]"},
      // by hand: a written count or charge still rules.
      {"lead tetraacetate", "[Pb+4].CC(=O)[O-].CC(=O)[O-].CC(=O)[O-].CC(=O)[O-]"},
      {"lead(IV) acetate", "[Pb+4].CC(=O)[O-].CC(=O)[O-].CC(=O)[O-].CC(=O)[O-]"},
      {"lead oxide", "[Pb]=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* message = "No charge for";
  const FailCase failures[] = {
      {"tin chloride", message},  {"tin sulfate", message},  {"tin acetate", message},
      {"iron chloride", message}, {"iron sulfate", message}, {"iron acetate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Disulfide, diselenide and ditelluride after an element: the S-S(2-) anion
// where the metal's charge is 1+ or 2+ (OPSIN: CdS2, Na2S2); two chalcogens
// on a non-metal (OPSIN: CS2) or a metal of charge 4+ (by hand: the Zr4+
// salt with two sulfide ions, as OPSIN gives); where the charge is not known
// the name fails with a message.
TEST(IntendedMolecules, DichalcogenidesOfElements) {
  const NameCase cases[] = {
      {"cadmium disulfide", "[Cd+2].[S-][S-]"},      {"sodium disulfide", "[Na+].[Na+].[S-][S-]"},
      {"barium disulfide", "[Ba+2].[S-][S-]"},       {"cadmium diselenide", "[Cd+2].[Se-][Se-]"},
      {"iron(II) disulfide", "[Fe+2].[S-][S-]"},     {"carbon disulfide", "S=C=S"},
      {"zirconium disulfide", "[Zr+4].[S-2].[S-2]"}, {"dimethyl disulfide", "CSSC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"molybdenum disulfide", "A disulfide, diselenide or ditelluride after an element"},
      {"iron disulfide", "A disulfide, diselenide or ditelluride after an element"},
      {"sodium trisulfide", "A trisulfide after an element"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A locant before an alkenyl prefix that the group's double bond took
// ("2-propenyl" for prop-2-enyl) would leave the group unlocated on a
// parent with other groups, where it joined one of them on its carbon
// (1-allylcyclohexanol): the locant may be the group's place (OPSIN reads
// 2-(prop-1-enyl)) or the double bond's; the name fails. Where the group
// stands alone on its parent, the double bond keeps the locant (by hand:
// allyl acetate, allylbenzene).
TEST(IntendedMolecules, LocantBeforeAnAlkenylPrefix) {
  const char* message = "A locant before an alkenyl prefix";
  const FailCase failures[] = {
      {"2-propenylcyclohexanol", message},
      {"1-methyl-2-propenylcyclopropane", message},
      {"2-butenylcyclohexanol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2-propenyl acetate", "C=CCOC(C)=O"},
      {"2-propenylbenzene", "C=CCc1ccccc1"},
      {"2-propenylcyclohexane", "C=CCC1CCCCC1"},
      // Written out, OPSIN.
      {"2-(2-propenyl)cyclohexanol", "OC1CCCCC1CC=C"},
      {"1-(2-propenyl)cyclohexanol", "OC1(CC=C)CCCCC1"},
      {"2-methyl-1-(2-propenyl)cyclohexanol", "CC1CCCCC1(O)CC=C"},
      // by hand: a central atom has one place for its groups.
      {"2-propenyltrimethylsilane", "C[Si](C)(C)CC=C"},
      {"trimethyl-2-propenylsilane", "C[Si](C)(C)CC=C"},
      // OPSIN: methane has no position 2, the locant is the double bond's.
      {"triphenyl-2-propenylmethane", "C=CCC(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"2-prop-2-enylcyclohexanol", "OC1CCCCC1CC=C"},
      {"1-methyl-2-ethenylcyclopropane", "CC1CC1C=C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An unlocated aryl group before glycine is on its alpha carbon, as in the
// arylglycines (OPSIN; Wikidata for 3-chloro-4-hydroxyphenylglycine); alkyl
// groups stay on the nitrogen (methylglycine is sarcosine).
TEST(IntendedMolecules, ArylglycinesCarryTheArylOnTheAlphaCarbon) {
  const NameCase cases[] = {
      {"phenylglycine", "NC(C(=O)O)c1ccccc1"},
      {"4-hydroxyphenylglycine", "NC(C(=O)O)c1ccc(O)cc1"},
      {"3-chloro-4-hydroxyphenylglycine", "NC(C(=O)O)c1ccc(O)c(Cl)c1"},
      {"3,4-dihydroxyphenylglycine", "NC(C(=O)O)c1ccc(O)c(O)c1"},
      {"4-chlorophenylglycine", "NC(C(=O)O)c1ccc(Cl)cc1"},
      // As before.
      {"N-phenylglycine", "OC(=O)CNc1ccccc1"},
      {"methylglycine", "CNCC(=O)O"},
      {"dimethylglycine", "CN(C)CC(=O)O"},
      {"benzylglycine", "OC(=O)CNCc1ccccc1"},
      {"phenylacetylglycine", "OC(=O)CNC(=O)Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// cis and trans before a ring with two substituted ring atoms relate those
// atoms; that relative configuration is not read, so the name fails rather
// than give the ring without it, and the word never goes to a double bond
// of a substituent instead. Where the parent has no such ring atoms, the
// word names the double bond as before.
TEST(IntendedMolecules, CisTransBeforeARing) {
  const char* message = "cis or trans relating ring atoms: that configuration is not read";
  const FailCase failures[] = {
      {"cis-1,2-dimethylcyclohexane", message},
      {"trans-1,4-dimethylcyclohexane", message},
      {"cis-1,3-dichlorocyclopentane", message},
      {"trans-2-(prop-1-en-1-yl)cyclohexan-1-ol", message},
      {"cis-1-methyl-2-(prop-1-en-1-yl)cyclopropane", message},
      {"cis-4-(but-2-en-2-yl)-1-methylcyclohexane", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // OPSIN's.
      {"cis-but-2-ene", "C/C=C\\C"},
      {"trans-but-2-ene", "C/C=C/C"},
      {"cis-propenylbenzene", "C/C=C\\c1ccccc1"},
      {"cis-2-(prop-1-enyl)cyclohexanone", "C/C=C\\C1CCCCC1=O"},
      {"cis-cyclooctene", "C1=C\\CCCCCC/1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Hyphened residue names read each residue's own prefixes on it; the
// amino-acid words carry no configuration (by hand: OPSIN reads them as
// L), and the configuration prefixes L-, D- and DL- fail with a message.
TEST(IntendedMolecules, PeptideNames) {
  const NameCase cases[] = {
      {"2-chloro-glycyl-alanine", "CC(NC(=O)C(N)Cl)C(=O)O"},
      {"2-chloroglycyl-alanine", "CC(NC(=O)C(N)Cl)C(=O)O"},
      {"alanyl-2-chloro-glycine", "CC(N)C(=O)NC(Cl)C(=O)O"},
      {"3-chloro-alanyl-glycine", "NC(CCl)C(=O)NCC(=O)O"},
      {"glycyl-alanyl-leucine", "CC(C)CC(NC(=O)C(C)NC(=O)CN)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"glycyl-L-alanyl-L-leucine", "The configuration prefixes L-, D- and DL- are not read"},
      {"L-alanyl-L-alanine", "The configuration prefixes L-, D- and DL- are not read"},
      {"D-alanyl-glycine", "The configuration prefixes L-, D- and DL- are not read"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A fused name whose hydrogen could stand on several atoms (5H- and
// 7H-cyclopenta[b]pyridine are both in use) fails with its own message;
// with the indicated hydrogen it reads.
TEST(IntendedMolecules, FusedNamesThatLeaveTheirHydrogenOpen) {
  const NameCase cases[] = {
      {"5H-cyclopenta[b]pyridine", "C1=Cc2ncccc2C1"},
      {"7H-cyclopenta[b]pyridine", "C1=Cc2cccnc2C1"},
      {"indene", "C1C=CC2=CC=CC=C12"},
      // Hydro prefixes and an oxo leave no hydrogen open (OPSIN).
      {"6-[5-(2-Oxo-Hexahydro-Thieno[3,4-D]Imidazol-4-Yl)-Pentanoylamino]-Hexanoic Acid",
       "O=C1NC2C(N1)CSC2CCCCC(=O)NCCCCCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  for (const char* name :
       {"cyclopenta[b]pyridine", "cyclopenta[c]pyridine", "cyclopenta[b]furan"}) {
    XqChem::XqGraphMol mol;
    XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_NE(messages.Text().find("needs an indicated hydrogen"), std::string::npos) << name;
  }
}

}  // namespace
