// Nitrogen locants with a number on an amino acid: N6 is the nitrogen on
// carbon 6 of the acid's own numbering (lysine's side-chain amino group), N2
// the amino nitrogen of the alpha carbon, N4 and N5 the amide nitrogens of
// asparagine and glutamine. A number whose carbon carries no nitrogen names
// no position, and the name fails rather than put the group on another
// nitrogen. Expected structures are OPSIN's without the L configuration it
// gives the amino-acid words (ours carry none).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Before, every one of these failed: the locant N6 found no nitrogen.
TEST(AminoAcidNitrogenLocantReadings, LysineSideChainAndAlphaNitrogen) {
  const NameCase cases[] = {
      {"N6-acetyllysine", "C(C)(=O)NCCCCC(N)C(=O)O"},
      {"N~6~-acetyllysine", "C(C)(=O)NCCCCC(N)C(=O)O"},
      {"N2-acetyllysine", "C(C)(=O)NC(CCCCN)C(=O)O"},
      {"N6-methyllysine", "CNCCCCC(N)C(=O)O"},
      {"N6,N6-dimethyllysine", "CN(CCCCC(N)C(=O)O)C"},
      {"N2,N6-diacetyllysine", "C(C)(=O)NC(CCCCNC(C)=O)C(=O)O"},
      {"N6-acetyl-N2-methyllysine", "C(C)(=O)NCCCCC(NC)C(=O)O"},
      {"N6-acetyl-lysine", "C(C)(=O)NCCCCC(N)C(=O)O"},
      {"N6-(tert-butoxycarbonyl)lysine", "C(C)(C)(C)OC(=O)NCCCCC(N)C(=O)O"},
      {"N6-formyllysine", "C(=O)NCCCCC(N)C(=O)O"},
      {"N6-(carboxymethyl)lysine", "C(=O)(O)CNCCCCC(N)C(=O)O"},
      {"N6-phenyllysine", "C1(=CC=CC=C1)NCCCCC(N)C(=O)O"},
      {"N6-acetyl-6-methyllysine", "C(C)(=O)NC(CCCC(N)C(=O)O)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The same groups in a salt, an ester, a peptide name, with a stereo
// descriptor and in CAS inverted form.
TEST(AminoAcidNitrogenLocantReadings, InSaltsEstersAndPeptides) {
  const NameCase cases[] = {
      {"N6-acetyllysine ethyl ester hydrochloride", "Cl.CCOC(=O)C(N)CCCCNC(C)=O"},
      {"glycyl-N6-acetyllysine", "NCC(=O)NC(CCCCNC(C)=O)C(=O)O"},
      {"N6-acetyllysyl-N6-acetyllysine", "CC(=O)NCCCCC(N)C(=O)NC(CCCCNC(C)=O)C(=O)O"},
      {"N2-(tert-butoxycarbonyl)-N6-(benzyloxycarbonyl)lysine",
       "CC(C)(C)OC(=O)NC(CCCCNC(=O)OCc1ccccc1)C(=O)O"},
      {"N6-acetyl-N6-methyllysine", "CC(=O)N(C)CCCCC(N)C(=O)O"},
      // The stereo descriptor keeps its alpha carbon.
      {"(S)-N6-acetyllysine", "CC(=O)NCCCC[C@H](N)C(=O)O"},
      {"(2S)-N6-acetyllysine", "CC(=O)NCCCC[C@H](N)C(=O)O"},
      {"(R)-N5-ethylglutamine", "CCNC(=O)CC[C@@H](N)C(=O)O"},
      // By hand (OPSIN reads the group as a hydrazone): arginine.
      {"N5-(aminoiminomethyl)ornithine", "NC(=N)NCCCC(N)C(=O)O"},
      // By hand (OPSIN fails): three groups make the nitrogen an ammonium,
      // balanced by the carboxylate, as N,N,N-trimethylglycine.
      {"N6,N6,N6-trimethyllysine", "C[N+](C)(C)CCCCC(N)C(=O)[O-]"},
      {"N6-acetyllysine hydrochloride", "Cl.C(C)(=O)NCCCCC(N)C(=O)O"},
      {"N6-acetyllysine methyl ester", "COC(C(N)CCCCNC(C)=O)=O"},
      {"(N6-acetyllysyl)glycine", "C(C)(=O)NCCCCC(N)C(=O)NCC(=O)O"},
      {"N6-acetyllysylglycine", "C(C)(=O)NCCCCC(N)C(=O)NCC(=O)O"},
      {"N5-acetylornithine hydrochloride", "Cl.C(C)(=O)NCCCC(N)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AminoAcidNitrogenLocantReadings, CasInvertedNames) {
  const NameCase cases[] = {
      {"Lysine, N6-acetyl-", "CC(=O)NCCCCC(N)C(=O)O"},
      {"Lysine, N2,N6-diacetyl-", "CC(=O)NCCCCC(NC(C)=O)C(=O)O"},
      {"Ornithine, N5-acetyl-", "CC(=O)NCCCC(N)C(=O)O"},
      {"Glutamine, N5-ethyl-", "CCNC(=O)CCC(N)C(=O)O"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

// The other acids with a second nitrogen, N2 on acids with one, and the ring
// nitrogen of tryptophan (atom 1 of its indole).
TEST(AminoAcidNitrogenLocantReadings, OtherAcids) {
  const NameCase cases[] = {
      {"N5-acetylornithine", "C(C)(=O)NCCCC(N)C(=O)O"},
      {"N2-acetylornithine", "C(C)(=O)NC(CCCN)C(=O)O"},
      {"N2,N5-dimethylornithine", "CNC(CCCNC)C(=O)O"},
      {"N5-ethylglutamine", "C(C)NC(CCC(N)C(=O)O)=O"},
      {"N5,N5-dimethylglutamine", "CN(C(CCC(N)C(=O)O)=O)C"},
      {"N5-phenylglutamine", "C1(=CC=CC=C1)NC(CCC(N)C(=O)O)=O"},
      {"N2-acetylglutamine", "C(C)(=O)NC(CCC(N)=O)C(=O)O"},
      {"N4-methylasparagine", "CNC(CC(N)C(=O)O)=O"},
      {"N4,N4-dimethylasparagine", "CN(C(CC(N)C(=O)O)=O)C"},
      {"N2-acetylasparagine", "C(C)(=O)NC(CC(N)=O)C(=O)O"},
      {"N5-methylarginine", "CN(CCCC(N)C(=O)O)C(N)=N"},
      {"N2-acetylarginine", "C(C)(=O)NC(CCCNC(N)=N)C(=O)O"},
      {"N2-acetylalanine", "C(C)(=O)NC(C)C(=O)O"},
      {"N2-methylglycine", "CNCC(=O)O"},
      {"N2-acetylserine", "C(C)(=O)NC(CO)C(=O)O"},
      {"N1-methyltryptophan", "CN1C=C(CC(N)C(=O)O)C2=CC=CC=C12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// By hand: each number names a carbon without a nitrogen (N5 of lysine is
// carbon 5, N7 no carbon at all), so no atom is meant by the name. Histidine
// numbers its ring both ways (the biochemists' 1 is the organic chemists'
// 3), so N1 and N3 stay unread.
TEST(AminoAcidNitrogenLocantReadings, NumberWithoutNitrogenFails) {
  const char* const kText = "names no position of its parent";
  const FailCase failures[] = {
      {"N5-acetyllysine", kText},        {"N7-acetyllysine", kText},
      {"N1-acetyllysine", kText},        {"N4-acetylornithine", kText},
      {"N6-acetylornithine", kText},     {"N5-acetylasparagine", kText},
      {"N4-acetylglutamine", kText},     {"N6-acetylarginine", kText},
      {"N2-acetylphenylalanine", kText}, {"N1-methylhistidine", kText},
      {"N3-methylhistidine", kText},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // By hand: the locant forms with a Greek letter or a bracketed or caret
  // number are no locants of the name's grammar: syntax errors, as before.
  const FailCase forms[] = {
      {"Nepsilon-acetyllysine", "NEPSILON-ACETYLLYSINE"},
      {"N(epsilon)-acetyllysine", "N(EPSILON)-ACETYLLYSINE"},
      {"N(6)-acetyllysine", "N(6)-ACETYLLYSINE"},
      {"N^6-acetyllysine", "N^6-ACETYLLYSINE"},
  };
  ExpectFailures(std::begin(forms), std::end(forms));
}

}  // namespace
