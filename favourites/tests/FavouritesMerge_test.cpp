// Two favourites editors over one file: neither loses what the other added,
// changed or removed, and an entry both changed is asked about.
#include "favourites/core/FavouritesMerge.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "testing/ChildProcess.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

using testing::TempDir;

// Every conflict case below involves kA, which is why the callback checks that the original is kA.
const Favoritt kA{"http://a.no/", "A"};
const Favoritt kB{"http://b.no/", "B"};
const Favoritt kC{"http://c.no/", "C"};

// Sorts by address and then name, so merged lists compare equal whatever order the merge returns.
FavorittListe sorted(FavorittListe list) {
  std::sort(list.begin(), list.end(), [](const Favoritt& x, const Favoritt& y) {
    return std::tie(x.adresse, x.navn) < std::tie(y.adresse, y.navn);
  });
  return list;
}

// What the editor did to its list, in its own terms.
struct Edit {
  // Change and Remove find their row by address; Add uses only entry.
  enum Kind { Add, Change, Remove } kind;
  std::string address;  // the row's address (Change, Remove)
  Favoritt entry;       // the new values (Add, Change)
};

// Replays an edit through the model's own operations, as an editor would. Change and Remove act on
// the first row with that address, and a missing row fails the test.
void apply(FavorittModell& model, const Edit& edit) {
  if (edit.kind == Edit::Add) {
    model.leggTil(edit.entry);
    return;
  }
  for (std::size_t r = 0; r < model.size(); ++r) {
    if (model[r].adresse != edit.address) continue;
    if (edit.kind == Edit::Change) model.endre(r, edit.entry);
    if (edit.kind == Edit::Remove) model.fjernMerkede({r});
    return;
  }
  FAIL() << "no row " << edit.address;
}

// The model starts from base {A, B, C} with this side's edits, and "there" is what the file now
// holds. Identical edits, and edits to different entries, merge without a question. One question
// is asked only when both sides did something different to the same entry (two changes, or a
// change against a removal). keepHere is the answer.
TEST(FavouritesMerge, EachSidesChangesAreKeptAndOnlyOverlapsAreAsked) {
  const FavorittListe base{kA, kB, kC};
  const Favoritt a2{"http://a.no/", "A her"}, a3{"http://a.no/", "A der"};
  const Favoritt d{"http://d.no/", "D"}, e{"http://e.no/", "E"};
  const Favoritt moved{"http://b2.no/", "B"};
  struct {
    const char* what;
    std::vector<Edit> here;
    FavorittListe there;
    bool keepHere;  // the answer to a question
    FavorittListe merged;
    int questions;
  } cases[] = {
      {"additions on both sides",
       {{Edit::Add, "", d}},
       {kA, kB, kC, e},
       true,
       {kA, kB, kC, d, e},
       0},
      {"removals on both sides", {{Edit::Remove, "http://a.no/", {}}}, {kA, kC}, true, {kC}, 0},
      {"the same addition twice", {{Edit::Add, "", d}}, {kA, kB, kC, d}, true, {kA, kB, kC, d}, 0},
      {"the same removal twice", {{Edit::Remove, "http://b.no/", {}}}, {kA, kC}, true, {kA, kC}, 0},
      {"an edit here, a removal of another there",
       {{Edit::Change, "http://a.no/", a2}},
       {kA, kC},
       true,
       {a2, kC},
       0},
      {"an edit there (a new name), nothing here", {}, {a3, kB, kC}, true, {a3, kB, kC}, 0},
      {"an edit there (a new address), an addition here",
       {{Edit::Add, "", d}},
       {kA, moved, kC},
       true,
       {kA, moved, kC, d},
       0},
      {"the same edit on both sides",
       {{Edit::Change, "http://a.no/", a2}},
       {a2, kB, kC},
       true,
       {a2, kB, kC},
       0},
      {"different edits, this one kept",
       {{Edit::Change, "http://a.no/", a2}},
       {a3, kB, kC},
       true,
       {a2, kB, kC},
       1},
      {"different edits, the other kept",
       {{Edit::Change, "http://a.no/", a2}},
       {a3, kB, kC},
       false,
       {a3, kB, kC},
       1},
      {"an edit here, a removal there, kept",
       {{Edit::Change, "http://a.no/", a2}},
       {kB, kC},
       true,
       {a2, kB, kC},
       1},
      {"an edit here, a removal there, let go",
       {{Edit::Change, "http://a.no/", a2}},
       {kB, kC},
       false,
       {kB, kC},
       1},
      {"a removal here, an edit there, removed",
       {{Edit::Remove, "http://a.no/", {}}},
       {a3, kB, kC},
       true,
       {kB, kC},
       1},
      {"a removal here, an edit there, kept",
       {{Edit::Remove, "http://a.no/", {}}},
       {a3, kB, kC},
       false,
       {a3, kB, kC},
       1},
      {"the file emptied there, an addition here", {{Edit::Add, "", d}}, {}, true, {d}, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].what);
    FavorittModell model(base);
    for (const auto& edit : cases[i].here) apply(model, edit);
    int questions = 0;
    // The callback returns true to keep this side's version of a conflicting entry.
    const FavorittListe merged =
        flettFavoritter(model, cases[i].there, [&](const FavorittKonflikt& konflikt) {
          ++questions;
          EXPECT_EQ(konflikt.original, kA);
          return cases[i].keepHere;
        });
    EXPECT_EQ(sorted(merged), sorted(cases[i].merged));
    EXPECT_EQ(questions, cases[i].questions);
  }
}

TEST(FavouritesMerge, TheQuestionSaysWhatEachSideDid) {
  const std::string text =
      konfliktTekst({{"http://a.no/", "A"}, Favoritt{"http://a.no/", "Avisa"}, std::nullopt});
  EXPECT_EQ(text,
            "Favoritten «A» (http://a.no/) er endret både her og et annet sted (i et annet vindu "
            "eller program) etter at du åpnet listen.\n\nHer: «Avisa» (http://a.no/)\nDet andre "
            "stedet: fjernet\n\nVil du beholde endringen du gjorde her? Svarer du Nei, beholdes "
            "den andre.");
}

class TwoEditors : public ::testing::Test {
 protected:
  std::string path() const { return dir_.file("Favoritter.bmk"); }
  // An editor as it opens: the file's entries.
  FavorittModell open() const { return FavorittModell(FavorittLes(path())); }
  // Every question is counted in questions_ and answered with answer_.
  LagreResultat save(FavorittModell& model) {
    return FavorittLagre(path(), model, [this](const FavorittKonflikt&) {
      ++questions_;
      return answer_;
    });
  }

  TempDir dir_;
  int questions_ = 0;
  bool answer_ = true;
};

// The second editor opened before the first saved, so its save merges. flettet is set, and the
// model then shows the saved list. The first editor's later removal of kA also merges, so kC
// survives.
TEST_F(TwoEditors, AdditionsInOneAreNotLostWhenTheOtherSaves) {
  ASSERT_TRUE(FavorittSkriv(path(), {kA}).ok());
  FavorittModell first = open(), second = open();
  first.leggTil(kB);
  ASSERT_TRUE(save(first).skriv.ok());
  second.leggTil(kC);
  const LagreResultat saved = save(second);
  ASSERT_TRUE(saved.skriv.ok());
  EXPECT_TRUE(saved.flettet);
  EXPECT_EQ(FavorittLes(path()), (FavorittListe{kA, kB, kC}));
  EXPECT_EQ(second.rader(), (FavorittListe{kA, kB, kC})) << "the editor shows what was saved";
  // The first editor's next change keeps the second's addition too.
  first.fjernMerkede({0});
  ASSERT_TRUE(save(first).skriv.ok());
  EXPECT_EQ(FavorittLes(path()), (FavorittListe{kB, kC}));
  EXPECT_EQ(questions_, 0);
}

// Both editors renamed the same row. Answering false keeps the name already in the file, from the
// first editor, after exactly one question.
TEST_F(TwoEditors, AnEntryBothChangedIsAskedAbout) {
  ASSERT_TRUE(FavorittSkriv(path(), {kA, kB}).ok());
  FavorittModell first = open(), second = open();
  first.endre(0, {"http://a.no/", "Fra den første"});
  ASSERT_TRUE(save(first).skriv.ok());
  second.endre(0, {"http://a.no/", "Fra den andre"});
  answer_ = false;
  ASSERT_TRUE(save(second).skriv.ok());
  EXPECT_EQ(questions_, 1);
  EXPECT_EQ(FavorittLes(path()), (FavorittListe{{"http://a.no/", "Fra den første"}, kB}));
}

// The file changed by a text editor beside the favourites editor ("Rediger i
// Notisblokk"): what was typed there stays.
TEST_F(TwoEditors, WhatATextEditorSavedIsKept) {
  // The file is rewritten with LF line ends and one extra entry; the save merges that entry in
  // rather than overwriting it.
  ASSERT_TRUE(FavorittSkriv(path(), {kA}).ok());
  FavorittModell editor = open();
  testing::writeFile(path(), "\"http://a.no/\",\"A\"\n\"http://notisblokk.no/\",\"Skrevet inn\"\n");
  editor.leggTil(kB);
  ASSERT_TRUE(save(editor).skriv.ok());
  EXPECT_EQ(FavorittLes(path()), (FavorittListe{kA, kB, {"http://notisblokk.no/", "Skrevet inn"}}));
}

// Two processes saving additions at the same time, over and over: every
// addition of both ends up in the file.
TEST_F(TwoEditors, TwoProcessesSavingAtOnceKeepEveryAddition) {
  // Each child saves after every addition. If a save overwrote the other child's file without
  // merging, fewer than 80 entries would remain.
  ASSERT_TRUE(FavorittSkriv(path(), {}).ok());
  constexpr int kEach = 40;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      FavorittModell model = open();
      bool ok = true;
      for (int i = 0; i < kEach; ++i) {
        model.leggTil({"http://p" + std::to_string(c) + "-" + std::to_string(i) + ".no/", "N"});
        ok =
            FavorittLagre(path(), model, [](const FavorittKonflikt&) { return true; }).skriv.ok() &&
            ok;
      }
      _exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(FavorittLes(path()).size(), 2u * kEach);
}

// A file that cannot be read would otherwise be merged as an empty list, and
// every entry in it would be gone. Root reads anything: this runs as another
// user in a child.
TEST_F(TwoEditors, AFileThatCannotBeReadIsNotReplaced) {
  testing::giveToNonRoot(dir_.path());
  auto report = testing::runAsNonRoot([this]() -> std::string {
    if (!FavorittSkriv(path(), {kA, kB}).ok()) return "the first write failed";
    FavorittModell model = open();
    // Mode 0200 lets the owner write but not read, so the save must report kLagringUlesbar and
    // name the file instead of merging an empty read.
    chmod(path().c_str(), 0200);
    model.leggTil(kC);
    const LagreResultat saved = save(model);
    // The mode is restored before the checks, so FavorittLes can read the file.
    chmod(path().c_str(), 0600);
    if (saved.skriv.melding != kLagringUlesbar) return "reported: " + saved.skriv.tekst();
    if (saved.skriv.fil != path()) return "named: " + saved.skriv.fil;
    if (FavorittLes(path()) != FavorittListe{kA, kB}) return "the file changed";
    return "";
  });
  ASSERT_TRUE(report) << "no child can give up root here";
  EXPECT_EQ(*report, "");
}

// A directory at path + ".lock" stops the save as write-protected and names the lock path; the
// favourites file is never created.
TEST_F(TwoEditors, ALockThatIsNoFileStopsTheSave) {
  std::filesystem::create_directory(path() + ".lock");
  FavorittModell model = open();
  model.leggTil(kA);
  const LagreResultat saved = save(model);
  EXPECT_STREQ(saved.skriv.melding, kLagringSkrivebeskyttet);
  EXPECT_EQ(saved.skriv.fil, path() + ".lock");
  EXPECT_FALSE(testing::fileExists(path()));
}

}  // namespace
}  // namespace vindel
