// CAS index-style names in uninverted order.
#include <gtest/gtest.h>

#include <string>

#include "exact_buffer.h"
#include "xqiupac/xqcasuninvert.h"

namespace {

using XqIUPAC::UninvertCasName;

struct UninvertCase {
  const char* line;
  const char* expected;
};

TEST(UninvertCasName, InvertedNames) {
  const UninvertCase cases[] = {
      {"Benzoic acid, 4-chloro-", "4-chloro-Benzoic acid"},
      {"Acetic acid, 2,2,2-trifluoro-, ethyl ester", "2,2,2-trifluoro-Acetic acid ethyl ester"},
      {"Ethanol, 2-amino-, hydrochloride", "2-amino-Ethanol hydrochloride"},
      {"Benzene, 1-chloro-, 2-nitro-", "1-chloro-2-nitro-Benzene"},
      {"Benzoic acid, 4-nitro-, methyl ester; Ethanol", "4-nitro-Benzoic acid methyl ester; Ethanol"},
      {"Ethanol, 2-amino-;Benzene, chloro-", "2-amino-Ethanol; chloro-Benzene"},
      {"Acetic acid, sodium salt, trihydrate", "Acetic acid sodium salt trihydrate"},
      {", 2-amino-", "2-amino-"},
      {"Benzene , 1-chloro-", "1-chloro-Benzene "},
      {"Ethane, , 1-chloro-", "1-chloro-Ethane"},
      {"Ethane,   1-chloro-", "1-chloro-Ethane"},
      {"  Benzene, 1-chloro-", "1-chloro-  Benzene"},
      {"Benzene, chloro-methyl", "Benzene chloro-methyl"},
      {"Benzene, 1-chloro-, ", "1-chloro-Benzene"},
  };
  for (const auto& c : cases) EXPECT_EQ(UninvertCasName(c.line), c.expected) << c.line;
}

TEST(UninvertCasName, ComponentListsWithoutInversion) {
  const UninvertCase cases[] = {
      {"sodium chloride;water", "sodium chloride; water"},
      {"sodium chloride;   water", "sodium chloride; water"},
      {"sodium chloride;", "sodium chloride; "},
      {";", "; "},
      {"a;b;c", "a; b; c"},
  };
  for (const auto& c : cases) EXPECT_EQ(UninvertCasName(c.line), c.expected) << c.line;
}

TEST(UninvertCasName, OrdinaryNamesGiveEmptyText) {
  for (const char* line : {"Ethanol", "Benzene,1-chloro-", "1,2-dichloroethane", "", "a ,b",
                           "2-methylpropan-2-ol"}) {
    EXPECT_EQ(UninvertCasName(line), "") << line;
  }
}

TEST(UninvertCasName, NoReadPastTheEnd) {
  for (const char* line : {",", "a,", "a, ", "a;", "a; ", "a, b-;"}) {
    XqTest::ExactBuffer buffer(line);
    UninvertCasName(buffer.get());
  }
}

}  // namespace
