// The format table: names, extensions, flavour rules and gzip names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "xqchem/xqformat.h"
#include "xqchem/xqmolstream.h"
#include "xqtestsupport.h"

using namespace XqChem;

// Pins down the format table through its lookup functions and through the streams that use it.
// File names are reduced to an extension and the extension to a numeric code, which then selects
// names, read and write support, default flavour words and the flavour bits allowed. The last test
// checks that streams apply the same rules, report each refusal and keep their earlier settings.
// The expected numbers are written out, so renumbering a format or changing a default fails here.
TEST(FormatTable, FormatFromExtension) {
  struct Case {
    const char* ext;
    unsigned format;
  };
  // Case is ignored, and trailing characters may follow a known extension: "mdlx" gives 2 and
  // "sdf.gz" gives 9. Longer names must therefore win over their own beginnings, as "mol2h" (8),
  // "mol2" (4) and "mol" (2) show. Unknown or empty text gives 0.
  const Case cases[] = {
      {"SDF", 9},  {"sdf", 9},   {"sd", 9},     {"mol2h", 8}, {"mol2", 4},  {"mol", 2},
      {"mopac", 14}, {"pdbqt", 3}, {"mdlx", 2},   {"sdfile", 9}, {"txt", 0},  {"smi", 1},
      {"ism", 7},  {"isosmi", 7}, {"can", 10},  {"mf", 11},    {"xyz", 12}, {"fasta", 13},
      {"seq", 13}, {"pac", 14},  {"xqb", 15},   {"mmod", 16},  {"sln", 17}, {"rdf", 18},
      {"cdx", 19}, {"skc", 20},  {"bin", 5},    {"tdt", 0},    {"", 0},     {"sdf.gz", 9},
  };
  for (const Case& c : cases) EXPECT_EQ(XqGetFormatFromExtension(c.ext), c.format) << c.ext;
  EXPECT_EQ(XqGetFormatFromExtension(nullptr), 0u);
}

TEST(FormatTable, FileExtensionAndGzipNames) {
  // A gzip suffix is returned together with the extension before it, so the result can go straight
  // to the format lookup.
  EXPECT_STREQ(XqGetFileExtension("data.sdf.gz"), "sdf.gz");
  EXPECT_STREQ(XqGetFileExtension("dir.v1/data.mol2"), "mol2");
  // A dot in a directory name does not count, with either kind of path separator.
  EXPECT_EQ(XqGetFileExtension("dir.old/out"), nullptr);
  EXPECT_EQ(XqGetFileExtension("dir.old\\out"), nullptr);
  // A trailing dot gives an empty extension, which differs from null for no extension. A bare
  // ".gz" has no format part and also gives null.
  EXPECT_STREQ(XqGetFileExtension("out."), "");
  EXPECT_EQ(XqGetFileExtension(".gz"), nullptr);
  EXPECT_EQ(XqGetFileExtension(nullptr), nullptr);

  // ".GZ" in any letter case selects gzip and leaves the format before it.
  EXPECT_STREQ(XqGetFileExtension("out.sdf.GZ"), "sdf.GZ");
  EXPECT_EQ(XqGetFormatFromExtension(XqGetFileExtension("out.sdf.GZ")), 9u);
  EXPECT_EQ(XqGetFormatFromExtension(XqGetFileExtension("out.SDF")), 9u);
  EXPECT_TRUE(XqIsGzipFileName("out.sdf.gz"));
  EXPECT_TRUE(XqIsGzipFileName("out.sdf.GZ"));
  EXPECT_TRUE(XqIsGzipFileName("out.smi.Gz"));
  EXPECT_FALSE(XqIsGzipFileName("out.sdf"));
  EXPECT_FALSE(XqIsGzipFileName("out.gzip"));
  EXPECT_FALSE(XqIsGzipFileName(nullptr));

  EXPECT_TRUE(XqIsExtensionOnlyName(".smi"));
  EXPECT_TRUE(XqIsExtensionOnlyName(".smi.gz"));
  EXPECT_FALSE(XqIsExtensionOnlyName("-"));
  EXPECT_FALSE(XqIsExtensionOnlyName("x.smi"));
  EXPECT_FALSE(XqIsExtensionOnlyName(nullptr));
}

TEST(FormatTable, NamesAndColumns) {
  EXPECT_STREQ(XqGetFormatName(16), "Macromodel");
  EXPECT_STREQ(XqGetFormatName(9), "MDL SDF");
  EXPECT_STREQ(XqGetFormatExtensions(2), "mdl,mol,rxn");
  EXPECT_STREQ(XqGetFormatExtensions(0), "");
  unsigned readable = 0, writable = 0, binary = 0;
  // The loop goes one past the last code, 20, and the sums count the codes for which each
  // predicate is true.
  for (unsigned f = 0; f <= 21; ++f) {
    readable += XqIsReadableFormat(f);
    writable += XqIsWritableFormat(f);
    binary += XqIsBinaryFormat(f);
  }
  EXPECT_EQ(readable, 16u);
  EXPECT_EQ(writable, 16u);
  EXPECT_EQ(binary, 4u);
  // Code 6 can be neither read nor written, and code 11 only written, so the two equal totals of
  // 16 do not cover the same codes.
  EXPECT_FALSE(XqIsReadableFormat(6));
  EXPECT_FALSE(XqIsWritableFormat(6));
  EXPECT_TRUE(XqIsWritableFormat(11));
  EXPECT_FALSE(XqIsReadableFormat(11));

  // Starts after the valid lookups, so the counts below belong to the two bad codes: each adds one
  // message and returns an empty string, not null.
  XqTest::XqMessageCapture capture;
  EXPECT_STREQ(XqGetFormatName(21), "");
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], "Stream format tag out of range");
  EXPECT_STREQ(XqGetFormatExtensions(99), "");
  EXPECT_EQ(capture.lines.size(), 2u);
}

// The In and Out columns of the format table, by code (0 where the code takes
// no default).
TEST(FormatTable, DefaultFlavourWords) {
  struct Row {
    unsigned in;
    unsigned out;
  };
  // The position in the array is the format code, so a row must not be moved. Row 9, for example,
  // holds the output default 0x17 that the stream test also expects.
  const Row rows[XqFormat::Count] = {
      {0, 0},           {0x4000, 0x4024}, {0x4000, 0x17},   {0x4F86, 0x1344}, {0x4000, 0x400F},
      {0x4000, 0},      {0, 0},           {0x4000, 0x407D}, {0x4001, 0x401F}, {0x4000, 0x17},
      {0x4000, 0x4064}, {0, 1},           {0x401F, 3},      {0x4000, 0},      {0, 2},
      {0x4000, 0},      {0x4000, 1},      {0, 0x4000},      {0x4000, 0},      {0x4000, 1},
      {0x4000, 0},
  };
  for (unsigned f = 0; f < XqFormat::Count; ++f) {
    EXPECT_EQ(XqDefaultIFlavor(f), rows[f].in) << f;
    EXPECT_EQ(XqDefaultOFlavor(f), rows[f].out) << f;
  }
}

TEST(FormatTable, FlavourRules) {
  // 0x18000 is 0x8000 and 0x10000 together: one alone passes, the pair is refused.
  EXPECT_TRUE(XqIsValidAromaticFlavor(0x8000));
  EXPECT_FALSE(XqIsValidAromaticFlavor(0x18000));
  EXPECT_TRUE(XqIsValidIFlavor(1, 2));
  // 3 combines bits 1 and 2, which format 1 accepts singly but not together.
  EXPECT_FALSE(XqIsValidIFlavor(1, 3));
  // The twelve low bits may all be set for format 3; 0x1000 is the next bit up.
  EXPECT_TRUE(XqIsValidIFlavor(3, 0xFFF));
  EXPECT_FALSE(XqIsValidIFlavor(3, 0x1000));
  EXPECT_TRUE(XqIsValidIFlavor(16, 0x80));
  // A format that cannot be read refuses even a zero flavour, as does a code outside the table.
  EXPECT_FALSE(XqIsValidIFlavor(11, 0));
  EXPECT_FALSE(XqIsValidIFlavor(21, 0));
  EXPECT_TRUE(XqIsValidOFlavor(9, 0x10));
  EXPECT_FALSE(XqIsValidOFlavor(9, 0x7));
  EXPECT_FALSE(XqIsValidOFlavor(1, 0x800));
  // Here the combination is what counts: format 12 takes 3 but not 1 alone.
  EXPECT_TRUE(XqIsValidOFlavor(12, 3));
  EXPECT_FALSE(XqIsValidOFlavor(12, 1));
  EXPECT_TRUE(XqIsValidOFlavor(6, 0xFFFFFFFF));
  EXPECT_FALSE(XqIsValidOFlavor(5, 0));
  EXPECT_TRUE(XqIsValidOFlavor(19, 1));
  EXPECT_TRUE(XqIsValidOFlavor(17, 0x4000));
  EXPECT_FALSE(XqIsValidOFlavor(17, 0x4001));
  // These checks take a bare extension as well as a full file name.
  EXPECT_TRUE(XqIsWritableFileName("sdf"));
  EXPECT_FALSE(XqIsWritableFileName("rdf"));
  EXPECT_TRUE(XqIsReadableFileName("x.rdf"));
  EXPECT_TRUE(XqIsReadableFileName("ism"));
  EXPECT_FALSE(XqIsReadableFileName("txt"));
  EXPECT_TRUE(XqIsValidOFlavorForName("xyz", 3));
}

TEST(FormatTable, StreamFlavourWarnings) {
  xqmolostream os;
  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(os.SetFlavor(12, 1));
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], "Unknown flavor (1) for format(XYZ) in set oflavor .");
  EXPECT_TRUE(os.SetFlavor(12, 3));
  // Flavours are printed in hexadecimal, so 0x18000 appears as 18000.
  EXPECT_FALSE(os.SetFlavor(1, 0x18000));
  EXPECT_EQ(capture.lines.back(), "Unknown flavor (18000) for format(SMILES) in set oflavor .");
  // Format 18 cannot be written, so the message names the format and the flavour is not judged.
  EXPECT_FALSE(os.SetFlavor(18, 0x10));
  EXPECT_EQ(capture.lines.back(), "Unknown file format (MDL RDF) in set oflavor.");
  EXPECT_FALSE(os.SetFormat(5));
  EXPECT_EQ(capture.lines.back(), "Unknown file format set in output stream.");
  // Neither the refused format 5 nor the flavour accepted for format 12 changes the stream's
  // current format.
  EXPECT_EQ(os.GetFormat(), 1u);
  // Flavours are kept per format and can be read without selecting that format first.
  EXPECT_EQ(os.GetFlavor(7), 0x407Du);
  EXPECT_EQ(os.GetFlavor(9), 0x17u);

  xqmolistream is;
  EXPECT_FALSE(is.SetFlavor(1, 3));
  EXPECT_EQ(capture.lines.back(), "Unknown flavor (3) for format (1) in set iflavor.");
  EXPECT_TRUE(is.SetFlavor(1, 1));
  EXPECT_TRUE(is.SetFlavor(1, 2));
  EXPECT_FALSE(is.SetFlavor(11, 0));
  EXPECT_EQ(capture.lines.back(), "Unknown file format (11) in set iflavor.");
  EXPECT_EQ(is.GetFlavor(12), 0x401Fu);
}
