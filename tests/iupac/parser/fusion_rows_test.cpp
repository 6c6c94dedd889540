// Ring parents row by row: every fused skeleton that a name can reach,
// numbered as the substituent locants say; the attached-component words;
// fused names that need an indicated hydrogen they do not give; replacement
// prefixes; cycloalkane, von Baeyer and spiro parents; stereo descriptor
// lists; and names near them that once failed or gave another molecule.
// Expected structures come from OPSIN (Debian libopsin-java) unless a comment
// says "by hand".
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// One name per fused ring skeleton of the numbering templates, with a chloro
// group at a numbered position so that the numbering chosen for the skeleton
// (and for its heteroatoms) shows in the structure. The comment above each
// name is the skeleton it reaches.
TEST(FusionRows, EverySkeletonNumberedAsOpsinNumbersIt) {
  // The chloro group makes the numbering visible. In "3-chlorobenzo[b]furan" the oxygen is 1, so
  // the chlorine belongs on the carbon two places from it, which "Clc1coc2ccccc12" shows as Cl-C,
  // CH, O; a ring numbered from the other side would put it elsewhere. The locant is not 3
  // throughout. In "5-chlorobenzo[b][1]benzazepine" it falls on the ring nitrogen, where the
  // chlorine takes the place of the hydrogen. A "1H" or "2H" names the saturated ring atom:
  // "3-chloro-1H-cyclopenta[a][10]annulene" has its CH2 at 1 and its double bond from 2 to 3.
  const NameCase cases[] = {
      // *1*******2****2*****1
      {"3-chloro-1H-cyclopentacyclotetradecene", "ClC1=CCc2ccccccccccccc21"},
      // *1*******2**2*****1
      {"3-chloro-1H-cyclopropacyclotetradecene", "Clc1ccccccccccc2c(c1)C2"},
      // *1******2*(****1)**3*2****3
      {"3-chlorocyclododeca[b]indole", "Clc1ccc2c3c([nH]c2c1)C=CC=CC=CC=CC=C3"},
      // *1******2*****2****1
      {"3-chlorocyclododeca[a]benzene", "Clc1ccc2c(c1)C=CC=CC=CC=CC=C2"},
      // *1******2****2****1
      {"3-chlorocyclododeca[b]furan", "Clc1coc2c1C=CC=CC=CC=CC=C2"},
      // *1******2**3*****3**2****1
      {"3-chlorocyclododeca[b]naphthalene", "Clc1ccc2cc3c(cc2c1)C=CC=CC=CC=CC=C3"},
      // *1*****2*****2***1
      {"3-chlorobenzo[a][10]annulene", "Clc1ccc2ccccccccc2c1"},
      // *1*****2****2****1
      {"3-chloro-2H-cycloundeca[b]furan", "ClC1=C2C=CC=CC=CC=CC=C2OC1"},
      // *1*****2****2***1
      {"3-chloro-1H-cyclopenta[a][10]annulene", "ClC1=CCc2ccccccccc21"},
      // *1****2*(**1)**3*2****3
      {"3-chlorocycloocta[b]indole", "Clc1ccc2c3c([nH]c2c1)C=CC=CC=C3"},
      // *1****2*****2***1
      {"3-chloro-1H-cyclonona[a]benzene", "ClC1=CCC2=CC=CC=CC=CC2=C1"},
      // *1****2*****2**1
      {"3-chlorobenzo[b][8]annulene", "Clc1ccc2c(c1)=CC=CC=CC=2"},
      // *1****2****2***1
      {"3-chloro-2H-cyclonona[b]furan", "ClC1=C2C=CC=CC=CC=C2OC1"},
      // *1****2****2**1
      {"3-chloro-2H-cyclopenta[a][8]annulene", "ClC1=C2C=CC=CC=CC2=CC1"},
      // *1****2***2***1
      {"3-chloro-1H-cyclobutacyclononene", "ClC1=CC=CC=CC=C2CC=C12"},
      // *1****2***2**1
      {"3-chlorocyclobuta[b][8]annulene", "Clc1cccccc2ccc1-2"},
      // *1****2**2**1
      {"3-chloro-2H-cyclopropa[a][8]annulene", "ClC1=CC=CC=C2C=C2C1"},
      // *1****2**3*****3**2**1
      {"3-chlorocycloocta[b]naphthalene", "Clc1ccc2cc3c(cc2c1)C=CC=CC=C3"},
      // *1****2**3*****3*2***1
      {"3-chlorocyclonona[a]indene", "Clc1ccc2c(c1)C1=CC=CC=CC=CC1=C2"},
      // *1***2*(*1)****3*2****3
      {"5-chlorobenzo[d][1]benzazepine", "ClN1C=Cc2ccccc2-c2ccccc21"},
      // *1***2*(*1)****3*2***3
      {"3-chlorobenzo[e]azulene", "Clc1ccc2c3ccccc3cccc1-2"},
      // *1***2*(*1)****3*2**4*****4*3
      {"5-chloronaphtho[2,3-d][1]benzazepine", "ClN1C=Cc2cc3ccccc3cc2-c2ccccc21"},
      // *1***2*(*1)****3*2**4*3****4
      {"3-chloroindeno[1,2-d][1]benzazepine", "Clc1ccc2c3cc4ccccc4c-3ccnc2c1"},
      // *1***2*(*1)****3*2*3
      {"3-chloro-1H-cyclopropa[d][2]benzazepine", "ClN1C=C2CC2=c2ccccc2=C1"},
      // *1***2*(*1)****3*2*4*****4**3
      {"5-chloronaphtho[2,1-d][1]benzazepine", "ClN1C=Cc2ccc3ccccc3c2-c2ccccc21"},
      // *1***2*(*1)***3*2****3
      {"3-chlorobenzo[a]naphthalene", "Clc1ccc2c(ccc3ccccc32)c1"},
      // *1***2*(*1)***3*2***3
      {"3-chlorobenzo[e]indole", "Cln1ccc2c3ccccc3ccc21"},
      // *1***2*(*1)***3*2***4*3****4
      {"3-chlorobenzo[a]phenanthrene", "Clc1ccc2ccc3c4ccccc4ccc3c2c1"},
      // *1***2*(*1)***3*2***4*3***4
      {"3-chlorocyclopenta[a]phenanthrene", "Clc1ccc2c(ccc3c4c(ccc32)C=CC4)c1"},
      // *1***2*(*1)***3*2***4*3***5*4***5
      {"3-chloro-1H-cyclopenta[a]chrysene", "ClC1=CCc2c1ccc1c2ccc2c3ccccc3ccc12"},
      // *1***2*(*1)***3*2***4*3**5****5*4
      {"3-chloro-1H-cyclopenta[b]chrysene", "ClC1=CCc2ccc3c(ccc4cc5c(cc43)=CC=C5)c2=C1"},
      // *1***2*(*1)***3*2***4*3**5*4****5
      {"3-chloronaphtho[2,1-a]carbazole", "Clc1ccc2ccc3c(ccc4c5ccccc5[nH]c43)c2c1"},
      // *1***2*(*1)***3*2***4*3*4
      {"3-chloro-1H-cyclopropa[a]phenanthrene", "Clc1cc2c3c(ccc2c2ccccc12)C3"},
      // *1***2*(*1)***3*2**3
      {"3-chlorocyclobuta[a]naphthalene", "Clc1cc2ccccc2c2c1C=C2"},
      // *1***2*(*1)***3*2**4*****4*3
      {"3-chlorobenzo[a]anthracene", "Clc1ccc2c(ccc3cc4ccccc4cc32)c1"},
      // *1***2*(*1)***3*2**4****4*3
      {"3-chloro-1H-cyclopenta[b]phenanthrene", "ClC1=CCc2c(ccc3cc4c(cc23)C=CC=4)=C1"},
      // *1***2*(*1)***3*2**4****5*4*3**5
      {"3-chlorobenzo[j]aceanthrylene", "Clc1ccc2cc3c(ccc4ccccc43)c3c2c1C=C3"},
      // *1***2*(*1)***3*2**4***5*****5*4*3
      {"3-chloronaphtho[1,2-b]phenanthrene", "Clc1ccc2c(ccc3cc4c(ccc5ccccc54)cc32)c1"},
      // *1***2*(*1)***3*2**4**5*****5**4*3
      {"3-chlorobenzo[a]naphthacene", "Clc1ccc2c(ccc3cc4cc5ccccc5cc4cc32)c1"},
      // *1***2*(*1)***3*2**4*3****4
      {"3-chlorobenzo[a]carbazole", "Clc1ccc2c(ccc3c4ccccc4[nH]c23)c1"},
      // *1***2*(*1)***3*2*3
      {"3-chloro-1H-cyclopropa[a]naphthalene", "Clc1cc2c(c3ccccc13)C2"},
      // *1***2*(*1)***3*2*4*****4**3
      {"3-chlorobenzo[c]phenanthrene", "Clc1ccc2c(ccc3ccc4ccccc4c32)c1"},
      // *1***2*(*1)***3*2*4*****4*3
      {"3-chlorobenzo[c]carbazole", "Clc1ccc2c(ccc3[nH]c4ccccc4c32)c1"},
      // *1***2*(*1)***3*2*4****4**3
      {"3-chloro-1H-cyclopenta[c]phenanthrene", "ClC1=CCc2c1ccc1ccc3ccccc3c21"},
      // *1***2*(*1)***3*2*4**5*****5**4**3
      {"3-chloronaphtho[1,2-a]anthracene", "Clc1ccc2c(ccc3ccc4cc5ccccc5cc4c32)c1"},
      // *1***2*(*1)***3*24*****4**3
      {"3-chloronaphtho[2,1-c]indene", "ClC1=Cc2ccccc2C23C=CC=CC2=CC=C13"},
      // *1***2*(*1)**3****34*2****4
      {"3-chlorocyclopenta[k]phenanthrene", "ClC1=CC23C=CC=C2C=c2ccccc2=C3C=C1"},
      // *1***2*(*1)**3****4*3*2***4
      {"3-chloro-1H-benzo[a]phenalene", "ClC1=CCc2c3ccccc3cc3cccc1c23"},
      // *1***2*(*1)**3***4****5*4*3*2**5
      {"3-chlorobenzo[a]pyrene", "Clc1ccc2ccc3c4ccccc4cc4ccc1c2c43"},
      // *1***2*(*1)**3*2****3
      {"3-chlorobenzo[b]indole", "Clc1ccc2c(c1)[nH]c1ccccc12"},
      // *1***2*(*1)**3*2***3
      {"3-chlorobenzo[e]pentalene", "ClC1=C2C(=Cc3ccccc32)C=C1"},
      // *1***2*(*1)**3*2***4*3***4
      {"3-chlorobenzo[b]as-indacene", "ClC1=c2ccc3c(c2C=C1)C=c1ccccc1=3"},
      // *1***2*(*1)**3*2***4*3**5*4****5
      {"3-chloroindeno[2,1-a]fluorene", "Clc1ccc2c(c1)-c1ccc3c(c1=C2)=Cc1ccccc1-3"},
      // *1***2*(*1)**3*2**3
      {"3-chlorocyclobuta[b]indole", "Cln1c2c(c3ccccc31)C=C2"},
      // *1***2*(*1)**3*2**4****4*3
      {"3-chlorobenzo[g]s-indacene", "ClC1=c2cc3c(cc2C=C1)=Cc1ccccc1-3"},
      // *1***2*(*1)**3*2**4**5*****5*4*3
      {"3-chloroindeno[2,1-h]fluorene", "Clc1ccc2c(c1)-c1cc3c(cc1=C2)-c1ccccc1C=3"},
      // *1***2*(*1)**3*2**4*3****4
      {"3-chloroindeno[2,1-a]indene", "Clc1ccc2c(c1)C1=Cc3ccccc3C1=C2"},
      // *1***2*(*1)**3*2**4*5*****5**4*3
      {"3-chloroindeno[1,2-h]fluorene", "Clc1ccc2c(c1)-c1cc3c(cc1=C2)C=c1ccccc1=3"},
      // *1***2*(*1)**3*2*3
      {"3-chlorocyclopropa[a]indene", "Clc1ccc2cc3cc-3c2c1"},
      // *1***2*(*1)**3*2*4*****4*3
      {"3-chloroindeno[1,2-a]indene", "Clc1ccc2c(c1)C1=c3ccccc3=CC1=C2"},
      // *1***2*(*1)**3*2*4****4**3
      {"3-chlorobenzo[a]as-indacene", "ClC1=c2ccc3c(c2C=C1)-c1ccccc1C=3"},
      // *1***2*(*1)**3*2*4**5*****5*4**3
      {"3-chloroindeno[1,2-c]fluorene", "Clc1ccc2c(c1)-c1ccc3c(c1=C2)=c1ccccc1=C3"},
      // *1***2*(*1)**3*24*****4***3
      {"3-chlorobenzo[d]fluorene", "ClC1=CC2=CC=CC3=Cc4ccccc4C23C=C1"},
      // *1***2*(*1)**3*24****4***3
      {"3-chlorocyclopenta[d]carbazole", "ClC1=C2C=CC=C3Nc4ccccc4C32C=C1"},
      // *1***2*(*1)*3*****3*4*2****4
      {"3-chlorobenzo[l]phenanthrene", "Clc1ccc2c3ccccc3c3ccccc3c2c1"},
      // *1***2*(*1)*3*****3*4*2***4
      {"3-chlorophenanthro[9,10-b]furan", "Clc1coc2c3ccccc3c3ccccc3c12"},
      // *1***2*(*1)*3*****3*4*2**4
      {"3-chlorocyclobuta[l]phenanthrene", "Clc1cccc2c1c1c(c3ccccc32)C=C1"},
      // *1***2*(*1)*3*****3*4*2**5****5*4
      {"3-chloro-1H-cyclopenta[b]triphenylene", "ClC1=CCc2c(c3ccccc3c3cc4c(cc23)C=CC=4)=C1"},
      // *1***2*(*1)*3*****3*4*2*4
      {"3-chloro-1H-cyclopropa[l]phenanthrene", "Clc1ccc2c(c1)c1c(c3ccccc32)C1"},
      // *1***2*(*1)*3*****34*2***4
      {"3-chloro-1H-cyclopenta[k]fluorene", "ClC1=CCC2=c3ccccc3=C3C=CC=CC132"},
      // *1***2*(*1)*3****4*3*5*2****5**4
      {"3-chlorobenzo[e]pyrene", "Clc1ccc2c3ccccc3c3cccc4ccc1c2c43"},
      // *1***2*****2***3*****3*1
      {"3-chlorobenzo[e][1]benzazecine", "Clc1ccc2ccc3ccccc3cccnc2c1"},
      // *1***2*****2**1
      {"3-chloro-1H-benzo[a][7]annulene", "ClC1=CCC2=CC=CC=CC2=C1"},
      // *1***2*****2*1
      {"3-chlorobenzo[a]benzene", "Clc1ccc2ccccc2c1"},
      // *1***2****2**1
      {"3-chlorocyclopenta[a][7]annulene", "Clc1ccc2cccccc1-2"},
      // *1***2****2*1
      {"3-chlorobenzo[b]furan", "Clc1coc2ccccc12"},
      // *1***2***2**1
      {"3-chloro-1H-cyclobuta[a][7]annulene", "ClC1=CC=CC=C2CC=C12"},
      // *1***2***2*1
      {"3-chlorocyclobuta[a]benzene", "Clc1cccc2c1C=C2"},
      // *1***2***3*****3****2*1
      {"5-chlorobenzo[c][1]benzazonine", "Cln1cc2ccccc2cccc2ccccc21"},
      // *1***2***3*****3***2*1
      {"3-chlorobenzo[c][1]benzazocine", "Clc1ccc2c(c1)N=Cc1ccccc1C=C2"},
      // *1***2***3*****3*2**1
      {"3-chloro-1H-cyclohepta[a]naphthalene", "ClC1=CCc2c3c(ccc2=C1)=CC=CC=C3"},
      // *1***2***3****3***2*1
      {"3-chlorothieno[3,2-c][1]benzazocine", "Clc1csc2c1C=Nc1ccccc1C=C2"},
      // *1***2***3**4*****4**3*2**1
      {"3-chlorocyclohepta[c]xanthene", "ClC1=CC=c2ccc3c(c2C=C1)Oc1ccccc1C=3"},
      // *1***2***3*4****4***3*2**1
      {"3-chloroindeno[5,4-g][1]benzazepine", "Clc1ccc2c(ccc3c4cccc4ccc23)nc1"},
      // *1***2**2**1
      {"4-chlorocyclopropa[a][7]annulene", "ClC1=CC=C2C=C2C=C1"},
      // *1***2**2*1
      {"3-chloro-1H-cyclopropa[a]benzene", "Clc1ccc2c(c1)C2"},
      // *1***2**3*(***2*1)***4*3****4
      {"3-chloro-1H-naphtho[1,2-b][1]benzazepine", "ClC1=CCc2c3c(ccc2=C1)=CC=c1ccccc1=N3"},
      // *1***2**3*(***2*1)**4*3****4
      {"3-chloroindeno[1,2-b][1]benzazepine", "Clc1ccc2cc3ccc4ccccc4nc-3c2c1"},
      // *1***2**3*(***4*3***4)**2*1
      {"3-chlorocyclopenta[c]xanthene", "Clc1ccc2c1ccc1cc3ccccc3oc12"},
      // *1***2**3*(***4*3**4)**2*1
      {"3-chlorocyclobuta[a]anthracene", "Clc1cc2cc3ccccc3cc2c2c1C=C2"},
      // *1***2**3*(***4*3**5*****5*4)**2*1
      {"3-chloronaphtho[2,3-a]anthracene", "Clc1ccc2cc3c(ccc4cc5ccccc5cc43)cc2c1"},
      // *1***2**3*(***4*3**5*4****5)**2*1
      {"3-chloronaphtho[2,3-a]carbazole", "Clc1ccc2cc3c(ccc4c5ccccc5[nH]c34)cc2c1"},
      // *1***2**3*(***4*3*4)**2*1
      {"3-chlorocyclopropa[a]xanthene", "Clc1cc2c(c3c1Oc1ccccc1C=3)=C2"},
      // *1***2**3*(***4*3*5*****5*4)**2*1
      {"3-chloro-1H-naphtho[2,3-c]fluorene", "ClC1=CCc2cc3c4c(ccc3cc2=C1)=Cc1ccccc1-4"},
      // *1***2**3*****3****2*1
      {"3-chlorobenzo[d][1]benzazocine", "Clc1ccc2c(c1)N=CC=c1ccccc1=C2"},
      // *1***2**3*****3***2*1
      {"5-chlorobenzo[b][1]benzazepine", "ClN1c2ccccc2C=Cc2ccccc21"},
      // *1***2**3*****3**2**1
      {"5-chlorocyclohepta[b]quinoline", "ClN1C2=CC=CC=CC2=Cc2ccccc21"},
      // *1***2**3*****3**2*1
      {"3-chlorobenzo[b]naphthalene", "Clc1ccc2cc3ccccc3cc2c1"},
      // *1***2**3*****3*2**1
      {"3-chlorobenzo[a]azulene", "Clc1ccc2cc3cccccc-3c2c1"},
      // *1***2**3****3***2*1
      {"3-chlorobenzo[f]azulene", "Clc1ccc2ccc3ccccc3cc1-2"},
      // *1***2**3****3**2*1
      {"3-chlorobenzo[f]indole", "Clc1c[nH]c2cc3ccccc3cc12"},
      // *1***2**3****3*2**1
      {"3-chloro-1H-cyclopenta[a]azulene", "ClC1=CCc2cc3cccccc-3c21"},
      // *1***2**3***3**2*1
      {"3-chlorocyclobuta[b]naphthalene", "Clc1c2c(cc3ccccc13)C=C2"},
      // *1***2**3***3*2**1
      {"3-chlorocyclobuta[a]azulene", "Clc1ccccc2cc3c(c1-2)C=C3"},
      // *1***2**3***4*****4*3*2**1
      {"3-chloronaphtho[1,2-a]azulene", "Clc1ccc2c(ccc3cc4cccccc-4c32)c1"},
      // *1***2**3**3**2*1
      {"2-chlorocyclopropa[b]quinoline", "ClN1C2=CC2=Cc2ccccc21"},
      // *1***2**3**3*2**1
      {"3-chloro-1H-cyclopropa[a]azulene", "Clc1cccc2cc3c(c-2c1)C3"},
      // *1***2**3**4*****4**3***2*1
      {"5-chloronaphtho[2,3-b][1]benzazepine", "ClN1c2ccccc2C=Cc2cc3ccccc3cc21"},
      // *1***2**3**4*****4**3**2*1
      {"3-chlorobenzo[b]anthracene", "Clc1ccc2cc3cc4ccccc4cc3cc2c1"},
      // *1***2**3**4*****4*3***2*1
      {"3-chloroindeno[2,1-b][1]benzazepine", "Clc1ccc2ccc3c4ccccc4cc-3nc2c1"},
      // *1***2**3**4****4**3**2*1
      {"3-chlorocyclopenta[b]xanthene", "Clc1ccc2cc3cc4ccccc4oc3cc12"},
      // *1***2**3**4**5*****5**4**3**2*1
      {"3-chlorobenzo[b]naphthacene", "Clc1ccc2cc3cc4cc5ccccc5cc4cc3cc2c1"},
      // *1***2**3**4**5**6*****6**5**4**3**2*1
      {"3-chloronaphtho[2,3-b]naphthacene", "Clc1ccc2cc3cc4cc5cc6ccccc6cc5cc4cc3cc2c1"},
      // *1***2**3*4*****4***3*2**1
      {"3-chloronaphtho[1,2-b]azulene", "Clc1ccc2c(ccc3c4cccccc-4cc32)c1"},
      // *1***2**3*4*****4**3**2*1
      {"3-chlorobenzo[b]carbazole", "Clc1ccc2c(c1)[nH]c1cc3ccccc3cc12"},
      // *1***2**3*4*****4*5*****5*3**2*1
      {"3-chlorobenzo[b]triphenylene", "Clc1ccc2c(c1)c1ccccc1c1cc3ccccc3cc21"},
      // *1***2**3*4****5*4*(*3**2*1)***5
      {"3-chlorobenzo[k]fluoranthene", "Clc1ccc2c3c(cccc13)-c1cc3ccccc3cc1-2"},
      // *1***23*****2****3*1
      {"3-chloro-1H-benzo[d]naphthalene", "ClC1=CCC23C=CC=CC2=CC=CC3=C1"},
      // *1***23*****2***3*1
      {"3-chlorobenzo[c]indene", "ClC1=CC2=CC=C3C=CC=CC32C=C1"},
      // *1***23****2****3*1
      {"3-chlorobenzo[d]indene", "ClC1=C2C=CC=C3C=CC=CC32C=C1"},
      // *1***23****2***3*1
      {"3-chloro-1H-benzo[c]pentalene", "ClC1=CCC23C=CC=CC2=CC=C13"},
      // *1***23***2****3*1
      {"3-chloro-1H-cyclobuta[d]naphthalene", "ClC1=CC=C2C=CC=CC23CC=C13"},
      // *1***23***2***3*1
      {"3-chlorocyclobuta[c]indene", "ClC1=C2C=CC23C=CC=CC3=C1"},
      // *1***23**2****3*1
      {"3-chlorocyclopropa[d]naphthalene", "ClC1=CC2=CC23C=CC=CC3=C1"},
      // *1***23**2***3*1
      {"3-chlorocyclopropa[i]indolizine", "ClC1=CC2=CC23C=CC=CN13"},
      // *1**2****2*1
      {"3-chloro-2H-cyclopenta[b]furan", "ClC1=C2C=CC=C2OC1"},
      // *1**2****2*3****3*1
      {"3-chloroazuleno[4,5-b]furan", "Clc1coc2c3cccc-3cccc12"},
      // *1**2****2*3***3*1
      {"3-chlorocyclobuta[e]azulene", "Clc1ccc2cccc-2c2c1C=C2"},
      // *1**2****2*3**3*1
      {"3-chloro-1H-cyclopropa[e]azulene", "Clc1cc2cccc-2c2c(c1)C2"},
      // *1**2****23****3*1
      {"3-chlorocyclopenta[d]indole", "ClC1=CNC2=CC=CC3=CC=CC132"},
      // *1**2****3*2*(*1)**4*3***4
      {"3-chlorocyclopenta[a]phenalene", "Clc1ccc2c3c(cc4cccc1c42)C=CC=3"},
      // *1**2****3*2*(*1)*4*3***4
      {"3-chloroacenaphtho[1,2-b]furan", "Clc1ccc2c3c(cccc13)-c1occc1-2"},
      // *1**2***2*1
      {"3-chlorocyclobuta[b]furan", "Clc1coc2c1C=C2"},
      // *1**2***3****3**2*1
      {"3-chlorofuro[2,3-f]azulene", "Clc1coc2cc3cccc-3ccc12"},
      // *1**2***3****3*2*1
      {"3-chlorocyclopenta[g]indene", "ClC1=c2ccc3c(c2C=C1)C=CC=3"},
      // *1**2***3***3**2*1
      {"3-chlorocyclobuta[f]azulene", "Clc1c2cccc-2ccc2c1C=C2"},
      // *1**2***3***3*2*1
      {"3-chlorocyclobuta[e]indole", "Cln1ccc2c3c(ccc21)C=C3"},
      // *1**2***3**3**2*1
      {"3-chloro-1H-cyclopropa[f]azulene", "Clc1ccc2ccc3c(cc1-2)C3"},
      // *1**2***3**3*2*1
      {"3-chlorocyclopropa[e]indene", "Clc1cc2cc2c2cccc12"},
      // *1**2***3*2(*1)***3
      {"3-chlorocyclopenta[c]pentalene", "ClC1=C2C=CC3=CC=CC32C=C1"},
      // *1**2***3*4****4***3*2*1
      {"3-chloroindeno[4,5-g]indene", "ClC1=c2c(ccc3c4c(ccc23)C=CC=4)C=C1"},
      // *1**2**2*1
      {"3-chloro-2H-cyclopropa[b]furan", "ClC1=C2C=C2OC1"},
      // *1**2**3****3**2*1
      {"2-chlorocyclopenta[f]indene", "ClC1=Cc2cc3c(cc2=C1)C=CC=3"},
      // *1**2**3****3*2*1
      {"3-chloro-2H-cyclopenta[a]pentalene", "ClC1=C2C(=CC1)C=C1C=CC=C12"},
      // *1**2**3**3**2*1
      {"3-chlorocyclopropa[f]indene", "Clc1ccc2cc3cc3cc12"},
      // *1**2**3**4****4**3**2*1
      {"3-chloroindeno[6,5-f]indole", "ClC1=c2cc3cc4c(cc3cc2N=C1)=CC=C4"},
      // *1**2*1**2
      {"3-chlorocyclobutacyclobutene", "Clc1cc2ccc1=2"},
      // *1**2*1*2
      {"3-chloro-1H-cyclopropacyclobutene", "ClC1=CC2=C1C2"},
      // *1**2*3****3*4****4*2*1
      {"3-chloroas-indaceno[4,5-b]furan", "Clc1coc2c3c(c4c(c12)=CC=C4)C=CC=3"},
      // *1*2*1*2
      {"2-chlorocyclopropacyclopropene", "ClC1=C2C=C12"},
  };
  // A row can tell apart only the places that the skeleton's symmetry leaves different.
  // "3-chlorobenzo[a]benzene" is naphthalene, whose places 2, 3, 6 and 7 are alike, so that row
  // tells 3 from 1 but not from 2. For a new row, choose a place that a wrong numbering would move
  // to an unlike atom. The ends of the range come from the array itself, so an added row is tested
  // without a count to keep in step.
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Each attached-component word that already ends in "o", in a fused name.
TEST(FusionRows, AttachedComponentWords) {
  // Some rows are the same ring system under two spellings and so expect the same structure:
  // "1,3-benzimidazo" and "benzimidazo", "[1]benzofuro" and "benzofuro", "2-benzofuro" and
  // "isobenzofuro". The heteroatom locants in front, bracketed or not, must be read as part of the
  // attached word and not as locants of the whole fused ring. A change to one spelling has to keep
  // its twin in step.
  const NameCase cases[] = {
      {"1,3-benzimidazo[1,2-a]pyridine", "c1ccc2c(c1)nc1ccccn12"},
      {"[1]benzofuro[3,2-b]pyridine", "c1ccc2c(c1)oc1cccnc12"},
      {"[1]benzothieno[3,2-b]pyridine", "c1ccc2c(c1)sc1cccnc12"},
      {"[2]benzothieno[5,6-b]pyridine", "c1cnc2cc3cscc3cc2c1"},
      {"2-benzofuro[5,6-b]pyridine", "c1cnc2cc3cocc3cc2c1"},
      {"acenaphtho[1,2-b]quinoxaline", "c1cc2c3c(cccc3c1)-c1nc3ccccc3nc1-2"},
      {"anthra[2,3-b]furan", "c1ccc2cc3cc4occc4cc3cc2c1"},
      {"benzimidazo[1,2-a]pyridine", "c1ccc2c(c1)nc1ccccn12"},
      {"benzofuro[3,2-b]pyridine", "c1ccc2c(c1)oc1cccnc12"},
      {"furo[3,2-b]pyridine", "c1cnc2ccoc2c1"},
      {"imidazo[1,2-a]pyridine", "c1ccn2ccnc2c1"},
      {"isobenzofuro[5,6-b]pyridine", "c1cnc2cc3cocc3cc2c1"},
      {"isoquino[3,4-b]quinoxaline", "c1ccc2c(c1)cnc1nc3ccccc3nc12"},
      {"naphtho[2,3-b]furan", "c1ccc2cc3occc3cc2c1"},
      {"phenanthro[9,10-b]pyrazine", "c1ccc2c(c1)c1ccccc1c1nccnc21"},
      {"pyrido[2,3-d]pyrimidine", "c1cnc2ncncc2c1"},
      {"pyrimido[4,5-d]pyrimidine", "c1ncc2cncnc2n1"},
      {"quino[2,3-b]quinoxaline", "c1ccc2nc3nc4ccccc4nc3cc2c1"},
      {"thieno[2,3-b]pyridine", "c1cnc2sccc2c1"},
  };
  // The order of the locants in the brackets decides which way round the rings meet. Bond b of
  // pyridine runs from C2 to C3. In "furo[3,2-b]pyridine" furan C3 falls on pyridine C2, so the
  // oxygen is on the fusion carbon away from the nitrogen; in "thieno[2,3-b]pyridine" thiophene C2
  // falls there, so the sulfur and the nitrogen share a carbon. Bond a runs from N1 to C2, which
  // is why "imidazo[1,2-a]pyridine" has a nitrogen at the fusion.
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A fused name that needs an indicated hydrogen and gives none: a nitrogen of
// a five-membered ring takes it (pyrrolo[2,3-b]pyridine); otherwise the name
// leaves open which compound it means (OPSIN's choices, such as
// 1H-cyclopenta[b]pyridine with the hydrogen on the pyridine nitrogen, or a
// CH2 in a benzo ring of benzo[a]fluorene, are not what chemists mean), and
// it fails saying so.
TEST(FusionRows, FusedNamesWithoutTheirIndicatedHydrogen) {
  // These rows read because the place of the extra hydrogen is settled. "5H-" puts the CH2 of
  // cyclopenta[b]pyridine next to the fusion carbon that is not bonded to the nitrogen, and "1H-"
  // puts it in the three-membered ring of cyclopropa[a]naphthalene. "pyrrolo[2,3-b]pyridine" gives
  // no hydrogen, but its five-membered ring has a nitrogen to hold one, so it must not fall under
  // the failures below.
  const NameCase cases[] = {
      {"5H-cyclopenta[b]pyridine", "C1=Cc2ncccc2C1"},
      {"pyrrolo[2,3-b]pyridine", "c1cnc2[nH]ccc2c1"},
      {"1H-cyclopropa[a]naphthalene", "c1ccc2c3c(ccc2c1)C3"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Each of these skeletons has an odd number of ring atoms, so they cannot all be paired off in
  // double bonds and one must carry the extra hydrogen. Fusing two rings over one bond shares two
  // atoms: cyclopenta[b]pyridine has 5 + 6 - 2 = 9, cyclopropa[8]annulene 3 + 8 - 2 = 9,
  // benzo[9]annulene 6 + 9 - 2 = 13 and cyclobutacycloheptene 4 + 7 - 2 = 9. Benzo[a]fluorene adds
  // four carbons to the thirteen of fluorene and has 17. No nitrogen in a five-membered ring
  // settles the matter here.
  const FailCase failures[] = {
      {"cyclopenta[b]pyridine", "needs an indicated hydrogen"},
      {"benzo[a]fluorene", "needs an indicated hydrogen"},
      {"cyclopropa[8]annulene", "needs an indicated hydrogen"},
      {"benzo[9]annulene", "needs an indicated hydrogen"},
      {"cyclobutacycloheptene", "needs an indicated hydrogen"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Bridged fused names: "ethanonaphthalene" reads as ethano + naphthalene, not
// as eth + a + nona + phthal...
TEST(FusionRows, BridgedFusedNames) {
  // The bridge joins carbons 1 and 4, with two atoms for "ethano" and one for "methano". Without
  // "dihydro" each bridgehead keeps a double bond of the ring; with "1,4-dihydro" both are
  // saturated and the one double bond left outside the benzene ring lies between 2 and 3. So
  // "1,4-ethanonaphthalene" is C12H10 and its dihydro form C12H12, and the two spellings must not
  // be read as one compound.
  const NameCase cases[] = {
      {"1,4-ethanonaphthalene", "c1ccc2c3ccc(c2c1)CC3"},
      {"1,4-dihydro-1,4-ethanonaphthalene", "C1=CC2CCC1c1ccccc12"},
      {"1,4-dihydro-1,4-methanonaphthalene", "C1=CC2CC1c1ccccc12"},
      {"1,4-methanonaphthalene", "C1=C2CC(=C1)c1ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Replacement prefixes: the multipliers di to dodeca, the elided and full
// element forms, the ionic endings, the one-group form without locants.
TEST(FusionRows, ReplacementPrefixRows) {
  // The parent's name counts the replaced atoms too, so each heteroatom takes the place of a
  // carbon. "2,4-dioxapentane" has five chain atoms, two of them oxygen and three carbon, and the
  // pentacosane with twelve silicons keeps 25 - 12 = 13 carbons. Locants are used as written, not
  // made lowest: "10-siladecane" has its silicon at the end of the chain. The row
  // "3-oxa-6-azaoctane" shows its numbering when the expected string is read from the right: C, C,
  // O, C, C, N, C, C.
  const NameCase cases[] = {
      {"2,4-dioxapentane", "COCOC"},
      {"2,4,6-trisilaheptane", "C[SiH2]C[SiH2]C[SiH2]C"},
      {"2,4,6,8-tetrasilanonane", "C[SiH2]C[SiH2]C[SiH2]C[SiH2]C"},
      {"2,4,6,8,10,12-hexasilatridecane", "C[SiH2]C[SiH2]C[SiH2]C[SiH2]C[SiH2]C[SiH2]C"},
      {"2,4,6,8,10,12,14,16,18,20,22,24-dodecasilapentacosane",
       "C[SiH2]C[SiH2]C[SiH2]C[SiH2]C[SiH2]C[SiH2]C[SiH2]C[SiH2]C[SiH2]C[SiH2]C[SiH2]C[SiH2]C"},
      {"1,2,3,4-tetrazapentane", "CNNNN"},
      {"1,2,3,4-tetraazapentane", "CNNNN"},
      {"2,3,4,5-tetrarsahexane", "C[AsH][AsH][AsH][AsH]C"},
      {"oxacyclopentane", "C1CCOC1"},
      {"silacyclohexane", "C1CC[SiH2]CC1"},
      {"sila-cyclohexane", "C1CC[SiH2]CC1"},
      {"2-oxa-4-thiapentane", "COCSC"},
      {"3-oxa-6-azaoctane", "CCNCCOCC"},
      {"1-azoniabicyclo[2.2.2]octane", "C1C[NH+]2CCC1CC2"},
      {"3-boranuidahexane", "CC[BH2-]CCC"},
      {"10-siladecane", "CCCCCCCCC[SiH3]"},
      {"2-osmapentane", "CCC[Os]C"},
      {"2-einsteinapentane", "CCC[Es]C"},
      {"2-mendelevapentane", "CCC[Md]C"},
      {"2-borapentane", "CBCCC"},
      {"2-stibapentane", "CCC[SbH]C"},
      {"2-selenapentane", "CCC[Se]C"},
      {"2-germapentane", "CCC[GeH2]C"},
      {"2-stannapentane", "CCC[SnH2]C"},
      {"2-plumbapentane", "CCC[PbH2]C"},
      {"2-phosphapentane", "CCCPC"},
  };
  // The hydrogens on a replaced atom follow from its element and its ending. Silicon inside a
  // chain becomes SiH2 and at the end SiH3, while osmium, einsteinium and mendelevium get none.
  // "azonia" gives a nitrogen with four bonds and a positive charge, so the bridgehead with three
  // ring bonds carries one hydrogen; "boranuida" gives a boron with four bonds and a negative
  // charge, hence BH2 between two carbons. The elided "tetraza" and the full "tetraaza" give the
  // same chain.
  ExpectStructures(std::begin(cases), std::end(cases));
  // A multiplier that does not count the locants, "tetroxa", and an element
  // without a prefix (lanthanum) read no prefix: the rest is no parent.
  const char* const failures[] = {"2,4-oxapentane", "2-dioxapentane", "1,2,3,4-tetroxapentane",
                                  "2-lanthanapentane", "oxazacyclopentane"};
  // "2,4-oxapentane" has two locants for one oxygen and "2-dioxapentane" one locant for two.
  // "oxazacyclopentane" names two unlike atoms without locants, and in a five-membered ring they
  // can be neighbours or have one carbon between them. The form without locants reads for
  // "oxacyclopentane" because with a single heteroatom every place in the ring is the same. These
  // rows are bare names and state no message.
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Cycloalkane, von Baeyer and spiro parents and their unsaturation endings.
TEST(FusionRows, CarbocycleVonBaeyerAndSpiroRows) {
  // The numbers in brackets count the atoms of the bridges without the atoms where the rings meet.
  // A bicyclo name adds two bridgeheads, so [2.2.1] gives 2 + 2 + 1 + 2 = 7, heptane; a spiro name
  // adds one shared atom, so [4.5] gives 4 + 5 + 1 = 10, decane. Commas in place of the dots, as
  // in "bicyclo[2,2,1]heptane", read alike. A locant with a second one in parentheses gives both
  // ends of the bond: "1(6)" joins the two bridgeheads of bicyclo[4.4.0]decene, not atoms 1 and 2.
  const NameCase cases[] = {
      {"cyclopropane", "C1CC1"},
      {"cyclobutane", "C1CCC1"},
      {"cyclohexane", "C1CCCCC1"},
      {"cyclododecane", "C1CCCCCCCCCCC1"},
      {"cyclohexa-1,3-diene", "C1=CCCC=C1"},
      {"cycloocta-1,3,5,7-tetraene", "C1=CC=CC=CC=C1"},
      {"cyclooctyne", "C1#CCCCCCC1"},
      {"cyclodeca-1,5-diyne", "C1#CCCCCC#CCC1"},
      {"bicyclo[1.1.0]butane", "C1C2CC12"},
      {"bicyclo[2.2.1]heptane", "C1CC2CCC1C2"},
      {"bicyclo[2.2.2]octane", "C1CC2CCC1CC2"},
      {"bicyclo[4.4.0]decane", "C1CCC2CCCCC2C1"},
      {"bicyclo[2,2,1]heptane", "C1CC2CCC1C2"},
      {"bicyclo[2.2.1]hepta-2,5-diene", "C1=CC2C=CC1C2"},
      {"bicyclo[4.4.0]dec-1(6)-ene", "C1CCC2=C(C1)CCCC2"},
      {"bicyclo[2.2.2]octa-2,5,7-triene", "C1=CC2C=CC1C=C2"},
      {"spiro[2.2]pentane", "C1CC12CC2"},
      {"spiro[4.4]nonane", "C1CCC2(C1)CCCC2"},
      {"spiro[4.5]decane", "C1CCC2(CC1)CCCC2"},
      {"spiro[4.5]deca-1,6-diene", "C1=CC2(C=CCC2)CCC1"},
      {"spiro[5.5]undecane", "C1CCC2(CC1)CCCCC2"},
      {"7,7-dimethylbicyclo[2.2.1]heptan-2-one", "CC1(C)C2CCC1C(=O)C2"},
      {"spiro[4.5]decan-6-one", "O=C1CCCCC12CCCC2"},
      {"hexa-1,3-dien-5-yne", "C#CC=CC=C"},
      {"cyclohexa-2,5-dien-1-one", "O=C1C=CCC=C1"},
  };
  // Spiro numbering starts in the smaller ring beside the shared atom. In spiro[4.5]decane the
  // small ring takes 1 to 4 and the shared atom 5, so the ketone of "spiro[4.5]decan-6-one" sits
  // in the larger ring next to the shared atom. Several unsaturation endings use one numbering:
  // "hexa-1,3-dien-5-yne" has double bonds at 1 and 3 and the triple bond at 5, which the expected
  // string writes from the other end.
  ExpectStructures(std::begin(cases), std::end(cases));
  // A bridge of no atoms first, a multiplier that misses the atom count, a
  // ring of one atom, and endings whose locants and multiplier disagree.
  const char* const failures[] = {"bicyclo[0.1.1]butane", "spiro[4.4]decane", "spiro[1.4]hexane",
                                  "cyclohexa-1,3-ene", "cyclohex-2-diene"};
  // "spiro[4.4]decane" fails on its sum, as 4 + 4 + 1 is 9 and not 10. The sum alone is not
  // enough, though: "bicyclo[0.1.1]butane" gives 0 + 1 + 1 + 2 = 4 and "spiro[1.4]hexane" 1 + 4 +
  // 1 = 6, both matching their stems, and they must still fail on the order or size of the
  // bridges. "bicyclo[1.1.0]butane" above is the same ring with its bridges in the order that
  // reads.
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Stereo descriptor lists; "(S-methyl)" is no list but a located group, whose
// S stays the parent's.
TEST(FusionRows, StereoDescriptorLists) {
  // In the expected strings slashes of the same direction on both sides of a double bond mean E
  // and opposite ones Z; a backslash is doubled because it is a C++ escape.
  // "(2E,4Z)-hexa-2,4-diene" is written from carbon 6, so its Z bond comes first. The starred
  // descriptors "(2R*,3S*)" expect the same structure as the plain "(2R,3S)", so the star leaves
  // no trace in the result. The sign in "(±)" is not ASCII, and its bytes in the name depend on
  // the encoding of the source file.
  const NameCase cases[] = {
      {"(2E,4Z)-hexa-2,4-diene", "C/C=C\\C=C\\C"},
      {"(E)-but-2-ene", "C/C=C/C"},
      {"(Z)-but-2-ene", "C/C=C\\C"},
      {"(R)-butan-2-ol", "CC[C@@H](C)O"},
      {"(S)-butan-2-ol", "CC[C@H](C)O"},
      {"(1S,2R)-2-methylcyclohexan-1-ol", "C[C@@H]1CCCC[C@@H]1O"},
      {"(2R*,3S*)-2,3-dibromobutane", "C[C@H](Br)[C@@H](C)Br"},
      {"(2R,3S)-2,3-dibromobutane", "C[C@H](Br)[C@@H](C)Br"},
      {"(2E)-but-2-enoic acid", "C/C=C/C(=O)O"},
      {"(1R,2R)-cyclohexane-1,2-diol", "O[C@@H]1CCCC[C@H]1O"},
      {"(S)-1-phenylethanol", "C[C@H](O)c1ccccc1"},
      // by hand: the signs of rotation are read and dropped.
      {"(+)-butan-2-ol", "CCC(C)O"},
      {"(±)-butan-2-ol", "CCC(C)O"},
      // by hand: the methyl on the sulfur; the name gives the alpha carbon no
      // configuration (OPSIN takes L).
      {"(S-methyl)cysteine", "CSCC(N)C(=O)O"},
      {"(S-ethyl)-cysteine", "CCSCC(N)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // "(1R,2cis)" puts a cis word with a locant into a list of R and S descriptors, and the whole
  // name must fail instead of keeping the 1R and losing the rest. "(+)butan-2-ol" differs from the
  // row that reads above only in the missing hyphen after the sign, so dropping a sign of rotation
  // depends on that hyphen.
  const char* const failures[] = {"(1R,2cis)-2-methylcyclohexan-1-ol", "(+)butan-2-ol"};
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Groups written before an amino acid's acyl word with a hyphen are that
// residue's when it has their positions, as without the hyphens.
TEST(FusionRows, LocatedGroupsOnTheirResidue) {
  // A locant often fits both residues, so it cannot choose between them alone. Glycine and alanine
  // each have a carbon 2, and in "2-chloro-glycyl-alanine" the chlorine goes to the residue
  // written right after it, giving C(N)Cl on the glycyl side. In "3-chloro-alanyl-glycine" it goes
  // to the CH3 carbon of alanine and makes CH2Cl. The two spellings of the chloroglycyl name, with
  // and without hyphens, expect one structure, so a change to the hyphen handling must keep them
  // equal.
  const NameCase cases[] = {
      {"2-methyl-alanyl-glycine", "CC(C)(N)C(=O)NCC(=O)O"},
      // by hand (OPSIN puts the chlorine on the glycyl carbon too and reads
      // alanine as L): no configuration is named.
      {"2-chloro-glycyl-alanine", "CC(NC(=O)C(N)Cl)C(=O)O"},
      {"2-chloroglycylalanine", "CC(NC(=O)C(N)Cl)C(=O)O"},
      // by hand: alanine has a carbon 3, glycine none.
      {"3-chloro-alanyl-glycine", "NC(CCl)C(=O)NCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Names that must fail rather than give another molecule, with the message.
TEST(FusionRows, NamesThatFailWithAReason) {
  // Each row pairs the name with wording from the message, so rewording a message means changing
  // its rows too. A ketone's carbonyl carbon needs two carbon groups; filled up with hydrogen,
  // "ethyl ketone" would be propanal, a different class of compound. The configuration letters
  // must be caught inside a name as well as in front: "glycyl-L-alanyl-L-leucine" starts with a
  // plain residue and still has to give the same message as "D-alanine".
  const FailCase cases[] = {
      // A ketone word after one group: the lone group's aldehyde was built
      // before. ("methylphenyl ketone" and "ethylmethyl ketone" now read as
      // the two groups run together: class_word_readings_test.cpp.)
      {"ethyl ketone", "A ketone named with one group"},
      {"phenyl thioketone", "A ketone named with one group"},
      // The Fischer letters of amino acids are not read.
      {"glycyl-L-alanyl-L-leucine", "configuration prefixes L-, D- and DL-"},
      {"L-alanyl-L-leucine", "configuration prefixes L-, D- and DL-"},
      {"D-alanine", "configuration prefixes L-, D- and DL-"},
      // A ring word read without its final e needs a suffix to complete it.
      {"porphin", "lacks its final e"},
      {"pyridin", "lacks its final e"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// An unlocated prefix on a ring substituent names none of its places
// (2-, 3- or 4-chlorophenyl): the name fails, before a class word as before
// "amine".
TEST(FusionRows, UnlocatedPrefixOnPhenylNamesNoPlace) {
  // Places 2 and 6 of a phenyl group are alike, as are 3 and 5, which leaves three different
  // chlorophenyl compounds and no ground to prefer one. The two rows expect different messages, a
  // general one for a ring group and one that names the phenyl group of an amine, so both failures
  // have to stay separate.
  const FailCase failures[] = {
      {"chlorophenyl ether",
       "Unlocated prefix on a ring group: its place on the ring is not named"},
      {"chlorophenylamine", "Unlocated prefixes on the phenyl group of an amine"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
