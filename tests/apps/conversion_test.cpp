// Names in, records out: what nomcraft writes for names that parse and names
// that do not, titles and SD tags, output files, gzip and write failures.
#include <gtest/gtest.h>

#include <fstream>

#include "nomcraft_run.h"
#include "records.h"

using namespace NomcraftTest;

class NomcraftConvert : public ::testing::Test {
 protected:
  std::string m_dir = MakeTempDir();

  std::string Path(const std::string& name) const { return m_dir + "/" + name; }
};

namespace {

bool IsGzip(const std::string& bytes) {
  return bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
         static_cast<unsigned char>(bytes[1]) == 0x8b;
}

}  // namespace

TEST_F(NomcraftConvert, SmilesOnStandardOutputByDefault) {
  WriteFile(Path("names.txt"), "water\naspirin\n");
  const RunResult r = RunNomcraft({"-nobanner", "names.txt"}, m_dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 2u) << r.out;
  EXPECT_EQ(lines[0], "O water");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 8), " aspirin");
}

// A syntax error in one name costs that line only: the run goes on.
TEST_F(NomcraftConvert, SyntaxErrorDoesNotStopTheRun) {
  WriteFile(Path("names.txt"), "9-chlorosuccinate\nWATER\n");
  const RunResult r = RunNomcraft({"-nobanner", "names.txt"}, m_dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.out), std::vector<std::string>{"O WATER"});
  EXPECT_NE(r.err.find("9-CHLOROSUCCINATE"), std::string::npos) << r.err;
}

TEST_F(NomcraftConvert, UnparsableNamesAreSkippedOrWrittenEmpty) {
  WriteFile(Path("names.txt"), "methane\nxyzzy-not-a-name\nethane\n");
  RunResult r = RunNomcraft({"-nobanner", "names.txt", "out.sdf"}, m_dir);
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> records = SdRecords(ReadFile(Path("out.sdf")));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(Lines(records[0])[0], "methane");
  EXPECT_EQ(Lines(records[1])[0], "ethane");
  EXPECT_EQ(SdAtomCount(records[0]), 1);
  EXPECT_EQ(SdAtomCount(records[1]), 2);

  r = RunNomcraft({"-nobanner", "-empty", "names.txt", "out.sdf"}, m_dir);
  EXPECT_EQ(r.status, 0) << r.err;
  records = SdRecords(ReadFile(Path("out.sdf")));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(Lines(records[0])[0], "methane");
  EXPECT_EQ(Lines(records[1])[0], "xyzzy-not-a-name");
  EXPECT_EQ(Lines(records[2])[0], "ethane");
  EXPECT_EQ(SdAtomCount(records[0]), 1);
  EXPECT_EQ(SdAtomCount(records[1]), 0);
  EXPECT_EQ(SdAtomCount(records[2]), 2);
}

TEST_F(NomcraftConvert, TitleAndTagAreTheRawLine) {
  struct Case {
    const char* language;
    std::string input;
  };
  const Case cases[] = {
      {"american", "water\nBenzoic acid, 4-chloro-\n  ammonia\nnot a name at all\n"},
      {"french", "eau\nacide benzo\xc3\xafque\nWATER\n"},
  };
  for (const Case& c : cases) {
    WriteFile(Path("names.txt"), c.input);
    const RunResult r =
        RunNomcraft({"-nobanner", "-empty", "-language", c.language, "-tag", "NAME", "names.txt", "out.sdf"}, m_dir);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(c.input);
    const std::vector<std::string> records = SdRecords(ReadFile(Path("out.sdf")));
    ASSERT_EQ(records.size(), lines.size()) << c.language;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(Lines(records[i])[0], lines[i]);
      EXPECT_EQ(SdItem(records[i], "NAME"), lines[i]);
    }
  }
}

TEST_F(NomcraftConvert, KeylessInputAndOutputAreTheOptions) {
  WriteFile(Path("names.txt"), "water\naspirin\nammonia\n");
  RunResult r = RunNomcraft({"-nobanner", "names.txt", "keyless.sdf"}, m_dir);
  EXPECT_EQ(r.status, 0) << r.err;
  r = RunNomcraft({"-nobanner", "-in", "names.txt", "-out", "keyed.sdf"}, m_dir);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string keyless = ReadFile(Path("keyless.sdf"));
  EXPECT_EQ(SdRecords(keyless).size(), 3u);
  EXPECT_EQ(MaskSdTimeStamps(keyless), MaskSdTimeStamps(ReadFile(Path("keyed.sdf"))));
}

TEST_F(NomcraftConvert, GzipOutputHoldsTheSameRecords) {
  WriteFile(Path("names.txt"), "water\naspirin\nammonia\n");
  RunResult r = RunNomcraft({"-nobanner", "names.txt", "out.sdf"}, m_dir);
  EXPECT_EQ(r.status, 0) << r.err;
  r = RunNomcraft({"-nobanner", "names.txt", "out.sdf.gz"}, m_dir);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string gz = ReadFile(Path("out.sdf.gz"));
  EXPECT_TRUE(IsGzip(gz));
  const std::string plain = ReadFile(Path("out.sdf"));
  EXPECT_EQ(SdRecords(plain).size(), 3u);
  EXPECT_EQ(MaskSdTimeStamps(ReadGzipFile(Path("out.sdf.gz"))), MaskSdTimeStamps(plain));
}

TEST_F(NomcraftConvert, OutputThatCannotBeCreatedIsFatal) {
  WriteFile(Path("names.txt"), "water\n");
  const RunResult r = RunNomcraft({"-nobanner", "-in", "names.txt", "-out", "/no/such/dir/x.smi"}, m_dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Warning: Unable to open \"/no/such/dir/x.smi\" for writing molecules.\n"
                        "Fatal: Unable to create output file: /no/such/dir/x.smi\n",
                        0),
            0u)
      << r.err;
}

TEST_F(NomcraftConvert, OutputNameWithoutAWriterIsRefused) {
  // Formats that are only read, formats without a reader or writer, and
  // extensions of no format at all: nothing is written, the run fails.
  WriteFile(Path("names.txt"), "water\n");
  // The message says so and lists the extensions that have a writer (the
  // list of the format table's writable rows, written out by hand).
  const std::string writable =
      "smi, mdl, mol, rxn, ent, pdb, mol2, syb, ism, isosmi, mol2h, sd, sdf, can, mf, xyz, fasta, "
      "seq, mopac, pac, xqb, dat, mmd, mmod, sln, cdx";
  for (const char* name : {"x.rdf", "x.rd", "x.bin", "x.skc", "x.tdt", "x.txt", "x.txt.gz",
                           "results.csv", "results.inchi"}) {
    const RunResult r = RunNomcraft({"-nobanner", "-in", "names.txt", "-out", name}, m_dir);
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(r.out, "") << name;
    EXPECT_EQ(r.err,
              std::string("Fatal: No format is written under the extension of the output file ") +
                  name + "; the writable extensions are " + writable +
                  " (each may be followed by .gz)\n");
    EXPECT_FALSE(std::ifstream(Path(name)).good()) << name << " was created";
  }
}

// A name without an extension writes SMILES, as it always has (a plain file
// name, /dev/null), after the stream's warning that it knows no format.
TEST_F(NomcraftConvert, OutputNameWithoutAnExtensionWritesSmiles) {
  WriteFile(Path("names.txt"), "water\n");
  const std::string warning = "Warning: Unknown file format set in output stream.\n";
  RunResult r = RunNomcraft({"-nobanner", "-in", "names.txt", "-out", "plain"}, m_dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, warning);
  EXPECT_EQ(ReadFile(Path("plain")), "O water\n");
  r = RunNomcraft({"-nobanner", "-in", "names.txt", "-out", "/dev/null"}, m_dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, warning);
}

TEST_F(NomcraftConvert, MoleculesThatTheFormatCannotHoldAreFlagged) {
  // A CDX file holds one molecule: the second name is flagged (and the
  // first alone is not).
  WriteFile(Path("one.txt"), "water\n");
  WriteFile(Path("two.txt"), "water\nethanol\n");
  RunResult r = RunNomcraft({"-nobanner", "-in", "one.txt", "-out", "x.cdx"}, m_dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  r = RunNomcraft({"-nobanner", "-in", "two.txt", "-out", "x.cdx"}, m_dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("Warning: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("ethanol"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("water"), std::string::npos) << r.err;
  // FASTA of a molecule without residues writes nothing and says so; a
  // peptide is written without a word.
  WriteFile(Path("mixed.txt"), "glycylalanine\nbenzene\n");
  r = RunNomcraft({"-nobanner", "-in", "mixed.txt", "-out", "x.fasta"}, m_dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ReadFile(Path("x.fasta")), ">IdA glycylalanine\nGA\n");
  EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  EXPECT_NE(r.err.find("Warning: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("benzene"), std::string::npos) << r.err;
}

// Formats that hold one molecule a file (MDL Mol, PDB, CDX) take several,
// but readers see the first only: said once a file, at the second name.
TEST_F(NomcraftConvert, OneMoleculeFormatsWarnOncePerFile) {
  WriteFile(Path("names.txt"), "water\nethanol\nmethane\nammonia\n");
  struct Case {
    const char* out;
    const char* format;
  };
  const Case cases[] = {
      {"x.mol", "MDL Mol"}, {"x.mdl", "MDL Mol"}, {"x.pdb", "PDB"}, {"x.cdx", "ChemDraw CDX"}};
  for (const Case& c : cases) {
    const RunResult r = RunNomcraft({"-nobanner", "names.txt", c.out}, m_dir);
    EXPECT_EQ(r.status, 0) << c.out;
    EXPECT_EQ(
        r.err,
        std::string("Warning: A ") + c.format +
            " file holds one molecule: \"ethanol\" and every later name follow the first, and "
            "readers take the first only; an SD file (.sdf) holds many.\n");
  }
  // One name, or a format of many records: no word.
  WriteFile(Path("one.txt"), "water\n");
  for (const char* out : {"x.mol", "x.pdb", "x.cdx"}) {
    const RunResult r = RunNomcraft({"-nobanner", "one.txt", out}, m_dir);
    EXPECT_EQ(r.status, 0) << out;
    EXPECT_EQ(r.err, "") << out;
  }
  for (const char* out : {"x.sdf", "x.mol2", "x.smi"}) {
    const RunResult r = RunNomcraft({"-nobanner", "names.txt", out}, m_dir);
    EXPECT_EQ(r.status, 0) << out;
    EXPECT_EQ(r.err, "") << out;
  }
}

// SD and MOL records carry E/Z and R/S only through coordinates: written
// without "-depict", the first name with stereo is flagged, once a file.
TEST_F(NomcraftConvert, StereoWithoutDrawingWarnsOncePerFile) {
  WriteFile(Path("names.txt"), "ethanol\n(E)-but-2-ene\n(R)-butan-2-ol\n(Z)-but-2-ene\n");
  const char* const formats[] = {"MDL SDF", "MDL Mol"};
  const char* const outs[] = {"x.sdf", "x.mol"};
  for (int i = 0; i < 2; ++i) {
    const RunResult r = RunNomcraft({"-nobanner", "names.txt", outs[i]}, m_dir);
    EXPECT_EQ(r.status, 0) << outs[i];
    const std::string stereo =
        std::string("Warning: \"(E)-but-2-ene\" has E/Z or R/S stereo, which readers of a ") +
        formats[i] +
        " file without coordinates do not get (nor that of any later name): -depict "
        "gives the coordinates.\n";
    EXPECT_NE(r.err.find(stereo), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("has E/Z"), r.err.rfind("has E/Z")) << r.err;
  }
  // With a drawing, or in a format whose text holds the stereo: no word.
  RunResult r = RunNomcraft({"-nobanner", "-depict", "names.txt", "x.sdf"}, m_dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  r = RunNomcraft({"-nobanner", "names.txt", "x.ism"}, m_dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // No stereo in the names: no word.
  WriteFile(Path("plain.txt"), "ethanol\nbut-2-ene\n");
  r = RunNomcraft({"-nobanner", "plain.txt", "x.sdf"}, m_dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

TEST_F(NomcraftConvert, WriteFailureIsFatal) {
  // One short record fails only at the final flush; many fail on the way.
  for (const int count : {1, 20000}) {
    std::string names;
    for (int i = 0; i < count; ++i) names += "water\n";
    RunOptions options;
    options.input = names;
    options.stdoutTo = "/dev/full";
    const RunResult r = RunNomcraft({"-nobanner", "-"}, m_dir, options);
    EXPECT_EQ(r.status, 1) << count;
    EXPECT_NE(r.err.find("Fatal: Unable to write to standard output\n"), std::string::npos) << r.err;
  }
}

// The option's legal values and the library's keywords are one list: every
// English word is accepted by both, without a warning, and reads English.
TEST_F(NomcraftConvert, LanguageWords) {
  WriteFile(Path("names.txt"), "water\n");
  for (const char* word : {"english", "american", "us", "british", "uk"}) {
    const RunResult r = RunNomcraft({"-nobanner", "-language", word, "names.txt"}, m_dir);
    EXPECT_EQ(r.status, 0) << word;
    EXPECT_EQ(r.err, "") << word;
    EXPECT_EQ(r.out, "O water\n") << word;
  }
  // A word neither knows is refused by the option before any conversion.
  const RunResult r = RunNomcraft({"-nobanner", "-language", "klingon", "names.txt"}, m_dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
}

TEST_F(NomcraftConvert, DepictWritesEveryRecordWithoutWarning) {
  WriteFile(Path("names.txt"), "water\nnot-a-name\nammonia\n");
  const RunResult r = RunNomcraft({"-nobanner", "-depict", "-empty", "names.txt"}, m_dir);
  EXPECT_EQ(r.status, 0);
  // The parser's own warnings about the bad name remain; depiction adds none.
  EXPECT_EQ(r.err.find("depiction"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("coordinates"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "O water\n not-a-name\nN ammonia\n");
}

TEST_F(NomcraftConvert, InputThatCannotBeReadIsFatal) {
  // A directory opens, but reading it fails: that is no end of the names.
  const RunResult r = RunNomcraft({"-nobanner", "-in", m_dir, "-out", "out.smi"}, m_dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Fatal: Unable to read input file: " + m_dir + "\n");
}
