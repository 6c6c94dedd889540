// Salts and inorganic compounds read from their names: the molecule the name
// means, or a failure with a message. Expected structures are OPSIN's where
// OPSIN reads the name as a chemist means it, else worked out by hand (noted).
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqChem::XqGraphMol;
using XqTest::ExpectStructures;
using XqTest::NameCase;

using XqTest::ExpectFailures;
using XqTest::FailCase;

// Salts without written counts take the smallest neutral ratio; written
// counts are kept, hydrate and sesqui counts as written.
TEST(IonicNames, SaltsBalanceToTheSmallestNeutralRatio) {
  const NameCase cases[] = {
      {"calcium chloride", "[Cl-].[Ca+2].[Cl-]"},
      {"sodium chloride", "[Cl-].[Na+]"},
      {"sodium sulfate", "S(=O)(=O)([O-])[O-].[Na+].[Na+]"},
      {"bismuth sulfate",
       "S(=O)(=O)([O-])[O-].[Bi+3].S(=O)(=O)([O-])[O-].S(=O)(=O)([O-])[O-].[Bi+3]"},
      {"aluminium oxide", "[O-2].[Al+3].[O-2].[O-2].[Al+3]"},
      {"calcium phosphate", "P(=O)([O-])([O-])[O-].[Ca+2].P(=O)([O-])([O-])[O-].[Ca+2].[Ca+2]"},
      {"ammonium carbonate", "C([O-])([O-])=O.[NH4+].[NH4+]"},
      {"magnesium acetate", "C(C)(=O)[O-].[Mg+2].C(C)(=O)[O-]"},
      {"magnesium diacetate", "C(C)(=O)[O-].C(C)(=O)[O-].[Mg+2]"},
      {"potassium carbonate sesquihydrate",
       "O.C([O-])([O-])=O.[K+].O.O.[K+].[K+].[K+].C([O-])([O-])=O"},
      {"copper(II) sulfate pentahydrate", "O.O.O.O.O.S(=O)(=O)([O-])[O-].[Cu+2]"},
      {"aluminum rubidium sulfate", "S(=O)(=O)([O-])[O-].[Rb+].[Al+3].S(=O)(=O)([O-])[O-]"},
      {"calcium monohydroxide", "[OH-].[Ca+]"},
      {"monosodium phosphate", "P(=O)([O-])(O)O.[Na+]"},
      {"monosodium acetylide", "C#[C-].[Na+]"},
      // By hand: the hexahydrate of CoCl2, the ions as the adjective gives them.
      {"cobaltous chloride hexahydrate", "O.O.O.O.O.O.[Co+2].[Cl-].[Cl-]"},
      // By hand: the written counts give the metal its charge (FeCl3).
      {"iron trichloride", "[Fe+3].[Cl-].[Cl-].[Cl-]"},
      // By hand: K2Ni(SO4)2, both counts as written.
      {"nickel dipotassium disulfate", "[Ni+2].[K+].[K+].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A metal named without a charge takes it from the counts, else from its
// fixed or usual salt charge; separate ion words (sodium;...) likewise.
TEST(IonicNames, MetalChargesFromCountsAndTheTable) {
  const NameCase cases[] = {
      {"lanthanum sulfate",
       "S(=O)(=O)([O-])[O-].[La+3].S(=O)(=O)([O-])[O-].S(=O)(=O)([O-])[O-].[La+3]"},
      {"hafnium tetrafluoride", "[F-].[F-].[F-].[F-].[Hf+4]"},
      {"cadmium iodide", "[I-].[Cd+2].[I-]"},
      {"indium chloride", "[Cl-].[In+3].[Cl-].[Cl-]"},
      {"copper sulfate", "S(=O)(=O)([O-])[O-].[Cu+2]"},
      // By hand: PdCl2 as ions, the charge from the written count.
      {"palladium dichloride", "[Pd+2].[Cl-].[Cl-]"},
      // By hand: the ions of the semicolon form.
      {"sodium;2,3,4-trichlorophenolate", "[Na+].[O-]c1ccc(Cl)c(Cl)c1Cl"},
      {"disodium;sulfate", "[Na+].[Na+].[O-]S(=O)(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Every metal word takes an oxidation state or a charge.
TEST(IonicNames, MetalWordsTakeAStateOrCharge) {
  const NameCase cases[] = {
      {"copper(II) sulfate", "S(=O)(=O)([O-])[O-].[Cu+2]"},
      {"copper(2+) sulfate", "S(=O)(=O)([O-])[O-].[Cu+2]"},
      // By hand: Cu2O as ions.
      {"copper(I) oxide", "[Cu+].[Cu+].[O-2]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// After a charged lone metal, oxide and sulfide are balanced dianions; the
// oxides of named compounds keep their double bond.
TEST(IonicNames, ChalcogenidesOfChargedMetals) {
  const NameCase cases[] = {
      {"iron(III) oxide", "[O-2].[Fe+3].[O-2].[O-2].[Fe+3]"},
      {"iron(3+) oxide", "[O-2].[Fe+3].[O-2].[O-2].[Fe+3]"},
      {"thallium(III) oxide", "[O-2].[Tl+3].[O-2].[O-2].[Tl+3]"},
      // By hand: PbS as ions.
      {"lead(II) sulfide", "[Pb+2].[S-2]"},
      {"pyridine 1-oxide", "[N+]1(=CC=CC=C1)[O-]"},
      {"triphenylphosphine oxide", "C1(=CC=CC=C1)P(C1=CC=CC=C1)(C1=CC=CC=C1)=O"},
      {"sulfur dioxide", "S(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Counted halides and chalcogenides bond to a non-metal centre.
TEST(IonicNames, BinaryNonMetalCompounds) {
  const NameCase cases[] = {
      {"phosphorus pentabromide", "P(Br)(Br)(Br)(Br)Br"},
      {"iodine monobromide", "IBr"},
      {"sulfur dichloride", "S(Cl)Cl"},
      {"boron trifluoride", "B(F)(F)F"},
      {"xenon dibromide", "[Xe](Br)Br"},
      {"silicon monosulfide", "[Si]=S"},
      {"carbon tetrafluoride", "C(F)(F)(F)F"},
      {"chlorine pentafluoride", "Cl(F)(F)(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An anion word after a substituted centre bonds to it.
TEST(IonicNames, AnionsBondToSubstitutedCentres) {
  const NameCase cases[] = {
      {"ethylmercury chloride", "C(C)[Hg]Cl"},
      {"dibutyltin dichloride", "C(CCC)[Sn](CCCC)(Cl)Cl"},
      {"triphenyltin hydroxide", "C1(=CC=CC=C1)[Sn](C1=CC=CC=C1)(C1=CC=CC=C1)O"},
      {"tributyltin azide", "C(CCC)[Sn](CCCC)(CCCC)N=[N+]=[N-]"},
      {"diethylaluminum cyanide", "C(C)[Al](CC)C#N"},
      {"methylmagnesium bromide", "C[Mg]Br"},
      // By hand: the dichloride of the phosphine, P(V).
      {"triphenylphosphine dichloride", "ClP(Cl)(c1ccccc1)(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// On a substituted or ligated centre the oxidation number gives the charge
// after its covalent bonds; a charge after ligands is the ion's total; a
// complex named without a state takes its charge from the balance.
TEST(IonicNames, ChargesOfSubstitutedAndLigatedCentres) {
  const NameCase cases[] = {
      {"trimethyltin(IV)", "C[Sn+](C)C"},
      {"dioxidoiodine(1+)", "O=[I+]=O"},
      // By hand: [Ni(NH3)6]Cl2, [Cu(NH3)2](OAc)2, [Co(NH3)6]Cl3.
      {"hexaamminenickel chloride", "[NH3][Ni+2]([NH3])([NH3])([NH3])([NH3])[NH3].[Cl-].[Cl-]"},
      {"diamminecopper diacetate", "[NH3][Cu+2][NH3].CC(=O)[O-].CC(=O)[O-]"},
      {"hexaamminecobalt(III) chloride",
       "[NH3][Co+3]([NH3])([NH3])([NH3])([NH3])[NH3].[Cl-].[Cl-].[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// After a cation, tribromide is the tribromide ion, not three bromides.
TEST(IonicNames, TrihalideAfterACation) {
  const NameCase cases[] = {
      {"tetrabutylammonium tribromide", "[Br-](Br)Br.C(CCC)[N+](CCCC)(CCCC)CCCC"},
      // By hand: after a metal, three bromide ions.
      {"iron(III) tribromide", "[Fe+3].[Br-].[Br-].[Br-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A multiplier inside an ion word is a count only when the whole word
// cannot be read: trifluoroborate is one anion, and a counted phosphate or
// sulfate that cannot balance as separate ions is the condensed anion.
TEST(IonicNames, MultiplierSyllablesInsideIonWords) {
  const NameCase cases[] = {
      {"phenyltrifluoroborate", "C1(=CC=CC=C1)[B-](F)(F)F"},
      {"potassium phenyltrifluoroborate", "C1(=CC=CC=C1)[B-](F)(F)F.[K+]"},
      {"trisodium diphosphate", "[O-]P([O-])(=O)OP(=O)([O-])O.[Na+].[Na+].[Na+]"},
      {"sodium diphosphate", "[O-]P([O-])(=O)OP(=O)([O-])[O-].[Na+].[Na+].[Na+].[Na+]"},
      {"calcium diphosphate", "[O-]P([O-])(=O)OP(=O)([O-])[O-].[Ca+2].[Ca+2]"},
      {"disodium disulfate", "S(=O)(=O)([O-])OS(=O)(=O)[O-].[Na+].[Na+]"},
      {"ammonium dithiocarbamate", "C(N)([S-])=S.[NH4+]"},
      {"sodium diethyldithiocarbamate", "C(C)N(C([S-])=S)CC.[Na+]"},
      {"sodium dithioacetate", "C(C)(=S)[S-].[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Names whose charges cannot be settled, impossible states and over-valent
// atoms fail with their message.
TEST(IonicNames, UnsettledChargesAndOverValentAtomsFail) {
  const FailCase cases[] = {
      {"iron chloride", "write its oxidation state"},
      {"vanadium sulfate", "write its oxidation state"},
      {"sodium dichloride", "above its highest state"},
      {"rubidium(III) citrate", "Rb has no oxidation state 3"},
      {"iron(III) dichloride", "cannot balance"},
      {"oxygen tetrafluoride", "above its highest usual valence"},
      {"carbon pentachloride", "above its highest usual valence"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
