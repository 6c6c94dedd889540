// Unlocated groups before parents named by a trivial word, where the first
// free place would name another molecule than the one the drug lists mean:
// benzene parents whose free ring places are not alike ("hexylresorcinol",
// "chloro-p-toluidine"),
// the amides of ring acids, whose nitrogen takes the group as well as the
// ring ("hydroxymethylnicotinamide", "tetraethylphthalamide"), the chain
// acids ("aminocaproic acid"), and alkyls before a diphenylalkylamine.
// Expected structures are OPSIN's unless a comment says they were worked out
// by hand; names whose meaning is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Resorcinol, catechol, eugenol, thymol and the cresols named by position
// fix their own groups but not the ring places left free.
TEST(DrugListUnlocatedReadings, UnlocatedPrefixOnTrivialBenzeneParentFails) {
  const char* message = "Unlocated prefix on a benzene parent named by a trivial name";
  const FailCase failures[] = {
      {"hexylresorcinol", message},  {"HEXYLRESORCINOL", message},  {"amylmetacresol", message},
      {"amyl-m-cresol", message},    {"methyleugenol", message},    {"acetyleugenol", message},
      {"methylresorcinol", message}, {"benzylresorcinol", message}, {"nitroresorcinol", message},
      {"methylcatechol", message},   {"chloro-m-cresol", message},  {"chloroguaiacol", message},
      {"methylthymol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // With the place named, or where every free place is alike: as before.
  const NameCase cases[] = {
      {"4-hexylresorcinol", "CCCCCCc1ccc(O)cc1O"},
      {"6-amyl-m-cresol", "CCCCCc1ccc(C)cc1O"},
      {"4-methylcatechol", "Cc1ccc(O)c(O)c1"},
      {"4-chloro-m-cresol", "Cc1cc(O)ccc1Cl"},
      {"methylhydroquinone", "Cc1cc(O)ccc1O"},
      {"tert-butylhydroquinone", "CC(C)(C)c1cc(O)ccc1O"},
      {"chlorohydroquinone", "Clc1cc(O)ccc1O"},
      {"chloro-p-xylene", "Cc1ccc(C)c(Cl)c1"},
      // No phenol: the lowest free ring place, as before.
      {"chloro-m-xylene", "Cc1cccc(C)c1Cl"},
      {"hexylbenzene-1,3-diol", "CCCCCCc1c(O)cccc1O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The toluidines and anisidines likewise: "chloro-p-toluidine" is sold as
// the 2- and as the 3-chloro compound, while "methyl-p-toluidine" means the
// N-methyl one and reads so, as "methylaniline" does. A named place, or the
// nitrogen, reads.
TEST(DrugListUnlocatedReadings, UnlocatedPrefixOnTrivialArylamineFails) {
  const char* message = "Unlocated prefix on a benzene parent named by a trivial name";
  const FailCase failures[] = {
      {"chloro-p-toluidine", message}, {"nitro-p-toluidine", message},
      {"nitro-o-toluidine", message},  {"chloro-m-toluidine", message},
      {"bromo-p-anisidine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // A group that is not a carbon group goes to the ring of a
  // phenylenediamine, not to a nitrogen (OPSIN errs here), and the name
  // gives no place for it; carbon groups and a nitroso stay the nitrogen's.
  const char* arylamine = "Unlocated prefix that is not a carbon group before an arylamine";
  const FailCase hetero[] = {
      {"chloro-p-phenylenediamine", arylamine},  {"nitro-p-phenylenediamine", arylamine},
      {"nitro-o-phenylenediamine", arylamine},   {"chloro-m-phenylenediamine", arylamine},
      {"methoxy-p-phenylenediamine", arylamine},
  };
  ExpectFailures(std::begin(hetero), std::end(hetero));
  const NameCase cases[] = {
      {"2-chloro-p-toluidine", "ClC1=C(N)C=CC(=C1)C"},
      {"methyl-p-phenylenediamine", "CNC1=CC=C(C=C1)N"},
      {"acetyl-p-phenylenediamine", "C(C)(=O)NC1=CC=C(C=C1)N"},
      {"N-methyl-p-toluidine", "CNC1=CC=C(C=C1)C"},
      // A carbon group is the nitrogen's, as before aniline (OPSIN).
      {"methyl-p-toluidine", "CNC1=CC=C(C=C1)C"},
      {"p-toluidine", "NC1=CC=C(C=C1)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A carbon group other than a plain alkyl before the amide of a ring acid
// fits its nitrogen (N-(hydroxymethyl)nicotinamide, benzanilide) as well as
// the ring.
TEST(DrugListUnlocatedReadings, CarbonGroupBeforeRingAcidAmideFails) {
  const char* message = "Unlocated carbon group before the amide of a ring acid";
  const FailCase failures[] = {
      {"hydroxymethylnicotinamide", message},
      {"Hydroxymethylnicotinamide", message},
      {"hydroxymethylnicotinamide hydrochloride", message},
      {"4-Pyridylnicotinamide", message},
      {"phenylnicotinamide", message},
      {"phenylbenzamide", message},
      {"benzylbenzamide", message},
      {"hydroxymethylbenzamide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"N-(hydroxymethyl)nicotinamide", "OCNC(=O)c1cccnc1"},
      {"2-(hydroxymethyl)nicotinamide", "OCc1ncccc1C(=O)N"},
      {"N-(4-pyridyl)nicotinamide", "O=C(Nc1ccncc1)c1cccnc1"},
      // Worked out by hand: plain alkyls alkylate the nitrogen, as before
      // (nikethamide is N,N-diethylnicotinamide); OPSIN puts them on the ring.
      {"methylnicotinamide", "CNC(=O)c1cccnc1"},
      {"diethylnicotinamide", "CCN(CC)C(=O)c1cccnc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The diamides of the ring acids have two nitrogens and the ring's free
// places besides: unlocated alkyls name none of them.
TEST(DrugListUnlocatedReadings, AlkylsBeforeRingAcidDiamideFail) {
  const char* message = "Unlocated alkyl groups before the diamide of a ring acid";
  const FailCase failures[] = {
      {"tetraethylphthalamide", message},      {"TETRAETHYLPHTHALAMIDE", message},
      {"diethylphthalamide", message},         {"diethylisophthalamide", message},
      {"tetramethylterephthalamide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"N,N,N',N'-tetraethylphthalamide", "CCN(CC)C(=O)c1ccccc1C(=O)N(CC)CC"},
      {"phthalamide", "NC(=O)c1ccccc1C(N)=O"},
      {"methylphthalimide", "CN1C(=O)c2ccccc2C1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An amino or ring group on a chain acid named by a trivial stem with two
// or more unlike free carbons: "aminobutyric acid" is GABA as often as
// 2-aminobutyric acid.
TEST(DrugListUnlocatedReadings, UnlocatedPrefixOnTrivialChainAcidFails) {
  const char* message = "Unlocated prefix on a chain acid named by a trivial name";
  const FailCase failures[] = {
      {"aminocaproic acid", message},
      {"Aminocaproic Acid", message},
      {"AMINOCAPROIC ACID", message},
      {"aminocaproic acid hydrochloride", message},
      {"aminocaproic acid methyl ester", message},
      {"aminobutyric acid", message},
      {"aminolevulinic acid", message},
      {"Aminolevulinic Acid HCl", message},
      {"phenylbutyric acid", message},
      {"aminopropionic acid", message},
      {"aminovaleric acid", message},
      // Other groups too: 2- and 3-chloropropionic acid are both sold.
      {"chloropropionic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"6-aminocaproic acid", "NCCCCCC(=O)O"},
      {"epsilon-aminocaproic acid", "NCCCCCC(=O)O"},
      {"4-aminobutyric acid", "NCCCC(=O)O"},
      {"gamma-aminobutyric acid", "NCCCC(=O)O"},
      {"5-aminolevulinic acid", "NCC(=O)CCC(=O)O"},
      {"4-phenylbutyric acid", "OC(=O)CCCc1ccccc1"},
      // One free carbon, or free carbons all alike: as before.
      {"chloroacetic acid", "ClCC(=O)O"},
      {"trichloroacetic acid", "ClC(Cl)(Cl)C(=O)O"},
      {"chloropivalic acid", "ClCC(C)(C)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Alkyls before two phenyl groups and an alkylamine: on the nitrogen or on
// the chain, as before one phenyl group.
TEST(DrugListUnlocatedReadings, AlkylsBeforeDiphenylAlkylamineFail) {
  const char* message = "An unlocated alkyl before a ring group and an alkylamine";
  const FailCase failures[] = {
      {"trimethyldiphenylpropylamine", message},
      {"methyldiphenylpropylamine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"N,N,1-trimethyl-3,3-diphenylpropylamine", "CC(CC(c1ccccc1)c1ccccc1)N(C)C"},
      {"3,3-diphenylpropylamine", "NCCC(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
