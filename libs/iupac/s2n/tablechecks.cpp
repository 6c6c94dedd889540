// Self-checks of the nomenclature tables.
#include "xqiupac/tablechecks.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

namespace {

// The flags of the canonical keys: isotopes, atom and bond stereo, canonical
// order.
constexpr unsigned kKeyFlags = XqChem::XqSmilesWriteFlag::Isotopes |
                               XqChem::XqSmilesWriteFlag::AtomStereo |
                               XqChem::XqSmilesWriteFlag::BondStereo |
                               XqChem::XqSmilesWriteFlag::Canonical;
// CheckTableSmiles compares stored keys with text written under these flags. Pinning the combined
// value stops the build if a flag changes its value, before the keys are compared against a
// different form of output.
static_assert(kKeyFlags == 0x59);

// Neighbouring keys must not descend; equal neighbours are allowed.
template <class Row, class Key>
void CheckKeyOrder(std::span<const Row> rows, Key key, const char* tableName, std::FILE* out) {
  // Written as i + 1 < size because size - 1 would wrap around for an empty table.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    const char* a = key(rows[i]);
    const char* b = key(rows[i + 1]);
    // The order is the byte order of strcmp. A row with a null key is skipped together with both
    // pairs it belongs to.
    if (a && b && std::strcmp(a, b) > 0) std::fprintf(out, "Warning: %s %s > %s\n", tableName, a, b);
  }
}

// Neighbouring rows of one key must differ in a style that tells them apart.
template <class Row>
void CheckStyleConflicts(std::span<const Row> rows, const char* tableName, std::FILE* out) {
  // Comparing neighbours is enough to bring equal keys together only when the table is sorted,
  // which CheckKeyOrder reports on.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    if (rows[i].smiles && rows[i + 1].smiles && std::strcmp(rows[i].smiles, rows[i + 1].smiles) == 0 &&
        !StylesDistinct(rows[i].condition, rows[i + 1].condition))
      std::fprintf(out, "Warning: %s style issue %s\n", tableName, rows[i].smiles);
  }
}

// The same for the ring name tables, where a pair that no style tells apart
// is still fine when only the later row may name a fusion component.
void CheckRingStyleConflicts(std::span<const RingNameRow> rows, const char* tableName,
                             std::FILE* out) {
  // A pair passes when the earlier row has component 0 and the later one a nonzero value; the
  // reverse order is still reported.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    const RingNameRow& a = rows[i];
    const RingNameRow& b = rows[i + 1];
    if (a.key && b.key && std::strcmp(a.key, b.key) == 0 && !StylesDistinct(a.condition, b.condition) &&
        (a.component != 0 || b.component == 0))
      std::fprintf(out, "Warning: %s style issue %s\n", tableName, a.key);
  }
}

// Keys and numbering templates are both read through this call, so they are parsed with the same
// options.
bool ReadKeySmiles(XqChem::XqMolBase& mol, const char* smiles) {
  return XqChem::XqReadSmilesInto(mol, smiles, false, false);
}

}  // namespace

// Tells whether two conditions on rows of one key can be kept apart, with a from the earlier row
// and b from the later. The order matters: (4, 0) is true, but (0, 4) is false because an
// unconditional first row leaves nothing for the second.
bool StylesDistinct(int a, int b) {
  // Equal and opposite values both fail, and so does a negative condition followed by an
  // unconditional row.
  if (a == 0 || a == b || a == -b || (a < 0 && b == 0)) return false;
  switch (a) {
    // Conditions 1 and 3 conflict only in this order; (3, 1) reaches the default and is true.
    case 1: return b != 3;
    case 2:
    case 13:
    case 15: return b != 1 && b != 3;
    case 4: return b == 0;
    default: return true;
  }
}

// Reads the key, writes it back in canonical form and compares the two texts exactly. A valid
// SMILES with its atoms in another order is therefore reported as well.
void CheckTableSmiles(const char* smiles, const char* tableName, std::FILE* err) {
  XqChem::XqGraphMol mol;
  if (!ReadKeySmiles(*mol, smiles)) {
    std::fprintf(err, "%s: %s unparseable!\n", tableName, smiles);
    return;
  }
  // Rings come before aromaticity, and both before writing, because the written text depends on
  // what was perceived.
  XqChem::XqPerceiveRings(*mol);
  XqChem::XqPerceiveAromaticity(*mol, XqChem::XqAromaticModelDefault, true, 6, false);
  std::string written;
  XqChem::XqSmilesOf(written, *mol, kKeyFlags);
  if (written != smiles) std::fprintf(err, "%s: %s != %s\n", tableName, smiles, written.c_str());
}

// The template stores each atom's position number as its isotope. The numbers must be a
// permutation of 1 to n, and checking stops at the first problem found.
void CheckNumberingTemplate(const char* skeleton, const char* numberedTemplate, std::FILE* err) {
  XqChem::XqGraphMol bare;
  if (!ReadKeySmiles(*bare, skeleton)) return;  // the key check reports it
  XqChem::XqGraphMol numbered;
  // A null template is reported as unparseable; the test order keeps it from reaching the reader.
  if (!numberedTemplate || !ReadKeySmiles(*numbered, numberedTemplate)) {
    std::fprintf(err, "Numbering: %s's template unparseable!\n", skeleton);
    return;
  }
  if (bare->CountAtoms() != numbered->CountAtoms()) {
    std::fprintf(err, "Numbering: %s atom count mismatch!\n", skeleton);
    return;
  }
  if (bare->CountBonds() != numbered->CountBonds()) {
    std::fprintf(err, "Numbering: %s bond count mismatch!\n", skeleton);
    return;
  }
  const unsigned n = bare->CountAtoms();
  // One slot more than there are atoms, so that index n fits; slot 0 stays unused.
  std::vector<unsigned char> seen(n + 1, 0);
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(*numbered)) {
    const unsigned index = atom.GetIsotope();
    // Must precede the lookup in seen, which has no slot beyond n. With n atoms, all in range and
    // none repeated, every number from 1 to n is used, so no search for gaps is needed.
    if (index < 1 || index > n) {
      std::fprintf(err, "Numbering: Invalid index %d for %s\n", static_cast<int>(index), skeleton);
      return;
    }
    if (seen[index]) {
      std::fprintf(err, "Numbering: Duplicate index %d for %s\n", static_cast<int>(index),
                   skeleton);
      return;
    }
    seen[index] = 1;
  }
}

// Each row needs a non-null name and SMILES, as neither is tested here.
void CheckDictionary(std::span<const DictionaryRow> rows, std::FILE* out) {
  std::fprintf(out, "%u Dictionary entries\n", static_cast<unsigned>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const char* name = rows[i].name;
    const char* body = name;
    // One leading o, m or p may be lower case. "pXYLENE" passes, while "ppXYLENE" is reported for
    // its second p.
    if (*body == 'o' || *body == 'm' || *body == 'p') ++body;
    for (const char* c = body; *c; ++c) {
      if (*c >= 'a' && *c <= 'z') {
        std::fprintf(out, "Invalid Dictionary Character: %s\n", name);
        break;
      }
    }
    if (std::strchr(rows[i].smiles, ' ')) std::fprintf(out, "Invalid Dictionary SMILES: %s\n", name);
    // Stricter than CheckKeyOrder: equal neighbours are reported too, so names must be unique.
    if (i > 0 && std::strcmp(rows[i - 1].name, name) >= 0) {
      std::fprintf(out, "Dictionary: %s >= %s\n", rows[i - 1].name, name);
    }
  }
}

void CheckDictionary(std::FILE* out) { CheckDictionary(DictionaryRows(), out); }

void CheckNomenclatureTables() {
  // The tables are passed by position, and several share a row type. Swapping two of those would
  // still compile but report them under the wrong label.
  CheckNomenclatureTables({FunGrpNameRows(), ComponentNameRows(), PartNameRows()},
                          {SimpleRingNameRows(), ComplexRingNameRows(), SimpleParentNameRows(),
                           ComplexParentNameRows(), RingSizesTableRows(), FusionPriority1Rows(),
                           FusionPriority2Rows()},
                          std::span<const NumberingRow>(kNumberingTable, kNumberingTableSize),
                          DictionaryRows(), stdout, stderr);
}

// Runs all checks and only prints what it finds; nothing is returned. Order and style messages go
// to out, SMILES and template messages to err.
void CheckNomenclatureTables(const RetainedNameTables& retained, const RingTables& rings,
                             std::span<const NumberingRow> numbering,
                             std::span<const DictionaryRow> dictionary, std::FILE* out,
                             std::FILE* err) {
  auto smilesKey = [](const auto& r) { return r.smiles; };
  auto ringKey = [](const auto& r) { return r.key; };
  CheckKeyOrder(retained.groupPrefixes, smilesKey, "FunGrpName", out);
  CheckKeyOrder(retained.components, smilesKey, "ComponentName", out);
  CheckKeyOrder(retained.parts, smilesKey, "PartName", out);
  CheckKeyOrder(rings.simpleRing, ringKey, "SimpleRingName", out);
  CheckKeyOrder(rings.complexRing, ringKey, "ComplexRingName", out);
  CheckKeyOrder(rings.simpleParent, ringKey, "SimpleParentName", out);
  CheckKeyOrder(rings.complexParent, ringKey, "ComplexParentName", out);
  CheckKeyOrder(numbering, [](const NumberingRow& r) { return r.skeleton; },
                "NumberingTable", out);
  CheckKeyOrder(rings.ringSizes, ringKey, "RingSizesTable", out);
  CheckKeyOrder(rings.priority1, ringKey, "FusionPriority1", out);
  CheckKeyOrder(rings.priority2, ringKey, "FusionPriority2", out);
  // The counts are printed on every run, whether or not a check reports something.
  std::fprintf(out, "%d Atom types\n", static_cast<int>(MaxFunctionalGroupCode));
  std::fprintf(out, "%d Principal suffixes\n", static_cast<int>(MaxFunctionalClass));
  std::fprintf(out, "%d Functional group prefixes\n", static_cast<int>(retained.groupPrefixes.size()));
  std::fprintf(out, "%d Ring numbering templates\n", static_cast<int>(numbering.size()));
  std::fprintf(out, "%d Parts\n", static_cast<int>(retained.parts.size()));
  for (const GroupPrefixRow& row : retained.groupPrefixes) {
    if (row.smiles) CheckTableSmiles(row.smiles, "FunGrpName", err);
  }
  for (const RetainedNameRow& row : retained.components) {
    if (row.smiles) CheckTableSmiles(row.smiles, "ComponentName", err);
  }
  for (const RetainedNameRow& row : retained.parts) {
    if (row.smiles) CheckTableSmiles(row.smiles, "PartName", err);
  }
  // Only these four ring tables get the SMILES and style checks; the ring size and priority tables
  // are checked for order alone.
  const std::pair<std::span<const RingNameRow>, const char*> ringTables[] = {
      {rings.simpleRing, "SimpleRingName"},
      {rings.complexRing, "ComplexRingName"},
      {rings.simpleParent, "SimpleParentName"},
      {rings.complexParent, "ComplexParentName"}};
  for (const auto& [rows, label] : ringTables) {
    for (const RingNameRow& row : rows) {
      if (row.key) CheckTableSmiles(row.key, label, err);
    }
  }
  for (const NumberingRow& row : numbering) {
    if (row.skeleton) CheckTableSmiles(row.skeleton, "NumberingTable", err);
  }
  // Runs after the skeleton check above, which has already reported any skeleton that can't be
  // parsed.
  for (const NumberingRow& row : numbering) {
    if (row.skeleton) CheckNumberingTemplate(row.skeleton, row.numbered, err);
  }
  CheckStyleConflicts(retained.groupPrefixes, "FunGrpName", out);
  CheckStyleConflicts(retained.components, "ComponentName", out);
  CheckStyleConflicts(retained.parts, "PartName", out);
  for (const auto& [rows, label] : ringTables) CheckRingStyleConflicts(rows, label, out);
  CheckDictionary(dictionary, out);
  std::fprintf(out, "%d Tokens\n", static_cast<int>(kLastVocabularyCode));
}

}  // namespace XqIUPAC
