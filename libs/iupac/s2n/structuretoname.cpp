// The structure-to-name entry: a private copy of the molecule is split into
// connected parts, every distinct part is named once, and the part names are
// joined by category (cations, compounds, anions, addenda).
#include "xqiupac/xqstructuretoname.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "chainparentname.h"
#include "invertedparts.h"
#include "xqchem/xqaromaticity.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/chainsearch.h"
#include "xqiupac/functionalclassnames.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namecompleteness.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/namingzones.h"
#include "xqiupac/partnaming.h"
#include "xqiupac/retainednames.h"
#include "xqiupac/ringpartname.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

// Namers write "BLAH" where they have no wording, so finding it anywhere in a text shows that the
// name is not complete.
bool HoldsPlaceholder(const std::string& text) { return text.find("BLAH") != std::string::npos; }

int NetCharge(const XqMolBase& mol) {
  int charge = 0;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) charge += atom.GetFormalCharge();
  return charge;
}

// Table names ("nitric oxide") do not say that a part is a radical.
bool HoldsUnpairedElectrons(const XqMolBase& part) {
  for (XqAtomBase& atom : XqChem::XqAtomsOf(part))
    if (HasUnpairedElectrons(atom)) return true;
  return false;
}

// An entry written once stands for all its copies only where the charges of
// a neutral salt fix the count ("magnesium octadecanoate"); any other
// repeated part loses its count in the name.
bool CountIsLost(const PartEntry& entry, int netCharge, int totalCharge) {
  // Two copies of a neutral part lose their count. Two octadecanoate ions beside one magnesium ion
  // do not, since their charge is nonzero and the total is 0.
  return entry.count > 1 && (netCharge == 0 || totalCharge != 0);
}

// Ions written side by side read as a neutral salt ("sodium chloride"): for
// cations and anions whose charges do not balance the reader would add ions.
bool HoldsUnbalancedIons(const std::vector<int>& netCharges, int totalCharge) {
  bool positive = false, negative = false;
  // A zero charge selects negative but ORs in false, so neutral parts set neither flag.
  for (int charge : netCharges) (charge > 0 ? positive : negative) |= charge != 0;
  return positive && negative && totalCharge != 0;
}

// A multiplied ion of a one-atom hydride would read as a chain hydride
// ("diazanium" is hydrazinium, "disulfanide" HSS-): such a name takes "bis(...)".
bool MultipliedAsChainHydride(const std::string& name) {
  static const char* const kChainStems[] = {"azan",     "oxidan",  "sulfan",  "selan",    "tellan",
                                            "phosphan", "arsan",   "stiban",  "bismutan", "silan",
                                            "german",   "stannan", "plumban", "boran"};
  // rfind with position 0 is a prefix test: "azan" matches "azanium" but not a name that has it
  // further on.
  for (const char* stem : kChainStems)
    if (name.rfind(stem, 0) == 0) return true;
  return false;
}

}  // namespace

// Fills the tables that the namers read, and has to be paired with RestoreMapIndexes. Map indexes
// become atom indexes so that a copied component, such as one side of a spiro union, can write its
// locants back into atomInfo. Ring systems take zones 1 to ringSystemCount and carbon chains the
// numbers above, a split that the later zone tests rely on.
void PrepareNamingState(NamingState& state) {
  XqMolBase& part = state.mol;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(part)) {
    const unsigned i = atom.GetIndex();
    // Saved before SetMapIndex overwrites it below; NameLinkerPrefix also reads this saved number
    // to write "R" labels.
    state.atomInfo[i].savedMapIndex = static_cast<std::int32_t>(atom.GetMapIndex());
    state.atomByIndex[i] = &atom;
    atom.SetMapIndex(i);
  }
  PerceiveFunctionalGroups(state);
  state.seniorClass = SeniorGroupClass(state);
  state.ringSystemCount = XqChem::XqLabelRingSystems(part, state.zoneOfAtom.data());
  state.zoneCount = NumberCarbonZones(part, state.zoneOfAtom, state.ringSystemCount);
  if (state.traceLevel >= 1) {
    XqSystem::XqGlobalErrorHandler.Info("%d Zones", state.zoneCount);
    XqSystem::XqGlobalErrorHandler.Info("%d Ring Systems", state.ringSystemCount);
  }
}

// Looks the saved values up by atom index, so the atoms must not be reindexed between
// PrepareNamingState and this call.
void RestoreMapIndexes(NamingState& state) {
  for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol))
    atom.SetMapIndex(static_cast<unsigned>(state.atomInfo[atom.GetIndex()].savedMapIndex));
}

// Names one connected part from its senior group and its parent zone. complete is only ever
// lowered here, so the caller sets it to true beforehand and can pass the same flag for many
// parts.
std::string NameConnectedPart(XqMolBase& part, NamingStyle style, bool& complete,
                              unsigned traceLevel) {
  NamingState state(part, style);
  state.traceLevel = traceLevel;
  PrepareNamingState(state);
  const int senior = state.seniorClass;
  std::string name;
  if (UsesFunctionalClassName(senior, style)) {
    name = FunctionalClassName(state);
  } else if (state.zoneCount == 0) {
    // A part without a ring or carbon chain has no parent to name; the placeholder makes the test
    // at the end report it.
    name = "BLAH";
  } else {
    state.parentZone = state.zoneCount == 1 ? 1 : ChooseParentZone(state);
    if (state.traceLevel >= 1)
      XqSystem::XqGlobalErrorHandler.Info("Parent zone = %d", state.parentZone);
    // Zones above ringSystemCount are chains: with two ring systems, zone 2 is a ring parent and
    // zone 3 a chain parent.
    name = state.parentZone > state.ringSystemCount ? NameChainParentCompound(state)
                                                     : NameRingParentCompound(state);
  }
  // Has to run before state.incomplete is read, and while the map indexes are still those set by
  // PrepareNamingState.
  MarkUncarriedFeatures(state, name);
  RestoreMapIndexes(state);
  if (state.incomplete || HoldsPlaceholder(name)) complete = false;
  return name;
}

std::string NameConnectedPart(XqMolBase& part, NamingStyle style) {
  bool complete = true;
  return NameConnectedPart(part, style, complete);
}

// Tries the name tables first and builds a name only when they have none. A table name is still
// checked against the actual part for radicals and isotopes, which its wording may leave out.
void NamePart(XqMolBase& part, PartEntry& entry, NamingStyle style, bool& complete,
              unsigned traceLevel) {
  if (LookupPartName(entry, style)) {
    if (HoldsPlaceholder(entry.name) || HoldsUnpairedElectrons(part) ||
        HoldsUnwrittenIsotope(part, entry.name))
      complete = false;
    return;
  }
  if (traceLevel >= 1) XqSystem::XqGlobalErrorHandler.Info("Part: %s", entry.smiles.c_str());
  // Category 1 is that of compounds, which are written without a multiplier.
  entry.category = 1;
  if (part.CountAtoms() == 1) {
    XqAtomBase* atom = nullptr;
    for (XqAtomBase& a : XqChem::XqAtomsOf(part)) atom = &a;
    entry.name = SingleAtomName(*atom, style);
    if (HoldsUnwrittenIsotope(part, entry.name)) complete = false;
  } else {
    entry.name = NameConnectedPart(part, style, complete, traceLevel);
  }
  if (HoldsPlaceholder(entry.name)) complete = false;
}

void NamePart(XqMolBase& part, PartEntry& entry, NamingStyle style) {
  bool complete = true;
  NamePart(part, entry, style, complete);
}

// Returns whether the name is complete; the text is filled in either way. An empty molecule gives
// an empty name and counts as complete.
bool StructureToName(const XqMolBase& mol, const unsigned char* style, std::string& name,
                     unsigned traceLevel) {
  name.clear();
  if (mol.CountAtoms() == 0) return true;
  XqChem::XqGraphMol copy(mol);
  XqChem::XqFoldExplicitHydrogens(*copy, false, false, true);
  // Later loops take the first atom or bond that fits, so the order is made canonical before
  // splitting, and bonds follow once the atoms have their places.
  XqChem::XqOrderAtomsCanonically(*copy);
  XqChem::XqOrderBondsByAtomOrder(*copy);
  if (copy->IsReaction()) {
    for (XqAtomBase& atom : XqChem::XqAtomsOf(*copy)) atom.SetReactionRole(0);
    copy->SetReaction(false);
  }
  std::vector<unsigned> parts(copy->GetAtomIndexLimit(), 0);
  const unsigned n = XqChem::XqLabelComponents(*copy, parts.data());
  namespace F = XqChem::XqSmilesWriteFlag;
  // These flags decide which parts count as equal. With stereo descriptors switched on,
  // stereoisomers get different keys; without them they merge into one entry, while isotopes still
  // keep parts apart.
  const unsigned smilesFlags = StyleFlag(style, StyleFlags::StereoDescriptors)
                                   ? F::CanonicalIsomeric
                                   : F::Canonical | F::Isotopes;
  std::vector<PartEntry> entries;
  std::vector<int> netCharges;  // per entry, of one copy of its part
  const int totalCharge = NetCharge(*copy);
  // Counts distinct entries per category, not copies; the indexes 0 to 3 are also the writing
  // order.
  unsigned counters[4] = {0, 0, 0, 0};
  bool complete = true;
  for (unsigned i = 1; i <= n; ++i) {
    XqChem::XqGraphMol part(XqChem::XqMolImplType::Graph);
    XqChem::XqPartPredT<XqAtomBase> pred(parts.data(), static_cast<unsigned>(parts.size()));
    pred.selectedPart = i;
    XqChem::XqCopySubset(*part, *copy, pred, true, false);
    XqChem::XqPerceiveRings(*part);
    XqChem::XqPerceiveAromaticity(*part, XqChem::XqAromaticModelDefault, true, 6, false);
    PartEntry entry;
    {
      QuietKeyWriting quiet;
      XqChem::XqSmilesOf(entry.smiles, *part, smilesFlags);
    }
    auto same = std::find_if(entries.begin(), entries.end(),
                             [&](const PartEntry& e) { return e.smiles == entry.smiles; });
    // A repeated part only raises the count of its entry and is not named again.
    if (same != entries.end()) {
      ++same->count;
      continue;
    }
    NamePart(*part, entry, style, complete, traceLevel);
    ++counters[std::clamp(entry.category, 0, 3)];
    entry.count = 1;
    entries.push_back(std::move(entry));
    // Runs in step with entries, so one index serves both. The sort further down moves entries
    // alone, so charges have to be looked up before it.
    netCharges.push_back(NetCharge(*part));
  }
  if (HoldsUnbalancedIons(netCharges, totalCharge)) complete = false;
  if (entries.size() == 1) {
    if (CountIsLost(entries[0], netCharges[0], totalCharge)) complete = false;
    // A lone entry is written without a multiplier, so two molecules of ethanol read like one; the
    // test above has already recorded the loss.
    entries[0].count = 1;
  }
  if (entries.size() >= 2) {
    for (std::size_t e = 0; e < entries.size(); ++e) {
      PartEntry& entry = entries[e];
      // The lookup may change the category, so the entry is taken out of its counter before the
      // call and added again after it.
      --counters[std::clamp(entry.category, 0, 3)];
      LookupComponentName(entry, style);
      ++counters[std::clamp(entry.category, 0, 3)];
      // Compounds are written without a multiplier.
      if (std::clamp(entry.category, 0, 3) == 1 && CountIsLost(entry, netCharges[e], totalCharge))
        complete = false;
    }
    std::stable_sort(entries.begin(), entries.end(), PartRecordLess);
  }
  const char* separator = counters[1] > 1 ? "; " : " ";
  // Parts joined by blanks in the inverted order: the substituents of an
  // inverted part must end the part list's first piece.
  InvertedLayout layout = InvertedLayout::Plain;
  if (StyleFlag(style, StyleFlags::CasIndexInversion) && counters[1] <= 1 && entries.size() >= 2) {
    std::vector<const PartEntry*> written;
    // Lists the entries in the order in which the final loop writes them, as the layout depends on
    // who stands first.
    for (int c = 0; c <= 3; ++c)
      for (const PartEntry& entry : entries)
        if (std::clamp(entry.category, 0, 3) == c) written.push_back(&entry);
    layout = LayoutOfInvertedParts(written);
    // In this case the salt gets a name of its own; if that comes back empty, the plain joining
    // below still yields text, but the result is marked incomplete.
    if (layout == InvertedLayout::Lost) {
      name = InvertedSaltName(written, style, smilesFlags);
      if (!name.empty()) return complete;
      complete = false;
    }
  }
  bool firstEntry = true;
  for (int c = 0; c <= 3; ++c) {
    if (counters[c] == 0) continue;
    for (const PartEntry& entry : entries) {
      if (std::clamp(entry.category, 0, 3) != c) continue;
      if (!firstEntry) name += layout == InvertedLayout::AfterHeading ? ", " : separator;
      // The ", " after an inverted heading stands once, between the first and second piece; from
      // the third on the usual separator applies.
      if (!firstEntry) layout = InvertedLayout::Plain;
      firstEntry = false;
      const unsigned count = static_cast<unsigned>(entry.count);
      if (c != 1 && count > 1 && MultipliedAsChainHydride(entry.name)) {
        name += ComplexMultiplier(count, style) + "(" + entry.name + ")";
        continue;
      }
      if (c != 1 && count > 1) name += SimpleMultiplier(count, style);
      name += entry.name;
    }
  }
  // Looks at the joined text again because LookupComponentName may have replaced names that were
  // tested earlier.
  if (HoldsPlaceholder(name)) complete = false;
  return complete;
}

std::string StructureToName(const XqMolBase& mol, const unsigned char* style) {
  std::string name;
  StructureToName(mol, style, name);
  return name;
}

}  // namespace XqIUPAC
