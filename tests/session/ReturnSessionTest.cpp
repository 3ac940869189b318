/*
 * Runs ReturnSession on real set files with the windows replaced by two test doubles. PageOnPaper
 * keeps the fields of a page in a map and loads them from the set; ScriptedUser owns the pages,
 * answers questions from a queue and records what it is asked and told. A test writes a set, opens
 * a form through the session, types with edit() or openEdit, and then compares the file, the pages
 * and the records. Pages and user write into one event list, so the order of notices and loads can
 * be compared. The current set and the declaration kind are global and are set before the session
 * acts.
 */
#include "session/ReturnSession.h"
#include "DataSetFixture.h"
#include "SmallFileSystem.h"
#include "calc/Calculations.h"
#include "calc/MessageList.h"
#include "calc/ValuesTooLong.h"
#include "calc/WholeReturnCheck.h"
#include "catalogue/PageCatalogue.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"
#include "session/OpenPage.h"
#include "session/ReturnView.h"
#include "store/ChangedSections.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "transfers/MarkerBalloons.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

// A page window without a window: the fields it shows, loaded from its section.
class PageOnPaper : public OpenPage {
public:
    // The section and the page are separate because later pages of a form share the section of its
    // first page. The page name must be in the catalogue, as the result of FindPage is
    // dereferenced at once, and the event list must outlive this object.
    PageOnPaper(std::string section, const std::string& page, std::vector<std::string>& events)
        : section_(std::move(section))
        , page_(*FindPage(page))
        , events_(events) {
        // load() goes over this map and never adds to it, so the fields a page shows are settled
        // here.
        for (const auto& [name, kind] : PageFields(page_))
            fields[name] = "";
    }

    std::string section() const override { return section_; }
    const PageInfo& page() const override { return page_; }
    std::string fieldText(std::string_view field) const override {
        const auto found = fields.find(std::string(field));
        return found == fields.end() ? std::string() : found->second;
    }
    // Overwrites every field with what the set holds. Text put into the map but never stored is
    // lost, and the tests use exactly that to see whether a page was loaded again.
    void load() override {
        events_.push_back("load " + section_);
        for (auto& [name, text] : fields)
            text = ReadField(name, "", section_);
    }
    // Without an open edit there is nothing to store. A refused edit stays open and leaves the
    // field alone. Otherwise the text moves into the field, which becomes the one to commit, and a
    // copy is kept in case the file cannot take it.
    OpenEdit storeOpenEdit() override {
        if (!openEdit)
            return OpenEdit::None;
        if (refuseEdit)
            return OpenEdit::Refused;
        fields[openEdit->first] = openEdit->second;
        committed = openEdit->first;
        // Moves the edit and closes it in one step: after {"p33", "2500,00"} is taken, openEdit is
        // empty and storedEdit holds the pair for reopenRefusedEdit.
        storedEdit = std::exchange(openEdit, std::nullopt);
        return OpenEdit::Stored;
    }
    std::string committedField() const override { return committed; }
    // Called after a failed write, it puts the typed text back as the open edit. It returns false
    // when no edit was taken, as after edit(), which bypasses openEdit.
    bool reopenRefusedEdit() override {
        openEdit = std::exchange(storedEdit, std::nullopt);
        return openEdit.has_value();
    }
    bool hasField(std::string_view field) const override {
        return fields.contains(std::string(field));
    }
    bool isAvailable(std::string_view field) const override {
        return !unavailable.contains(std::string(field));
    }
    // The set holds only the exceptions, so a field nobody has touched counts as available.
    void setAvailable(std::string_view field, bool available) override {
        if (available)
            unavailable.erase(std::string(field));
        else
            unavailable.insert(std::string(field));
    }
    // The flag is turned round: a plain field is recorded here as an unavailable one.
    void setPlain(std::string_view field, bool plain) override { setAvailable(field, !plain); }

    // The user typed `text` into the field and left it: the next commit stores it.
    void edit(const std::string& field, const std::string& text) {
        // Writes straight into the field and leaves openEdit alone, which is how a click on a
        // check box looks to the session. When called twice, both fields change but only the later
        // one is named for the commit.
        fields[field] = text;
        committed = field;
    }

    std::map<std::string, std::string> fields;
    std::set<std::string> unavailable;
    std::optional<std::pair<std::string, std::string>> openEdit; // field, text typed
    std::optional<std::pair<std::string, std::string>> storedEdit;
    bool refuseEdit = false;
    std::string committed; // the field the next commit stores

private:
    std::string section_;
    const PageInfo& page_;
    std::vector<std::string>& events_;
};

// The user, answering from a script; every page shown becomes the active one.
class ScriptedUser : public ReturnView {
public:
    // Hands out plain pointers; they stay good while pages keeps its owners, so a test that clears
    // pages ends them.
    std::vector<OpenPage*> openPages() override {
        std::vector<OpenPage*> open;
        for (auto& page : pages)
            open.push_back(page.get());
        return open;
    }
    OpenPage* activePage() override { return active; }
    // Answers are taken from the front, one for each question, counting the buttons from 1. An
    // empty queue returns -1, which is how a question closed without an answer looks, so a test
    // that queues nothing is testing that case.
    int ask(const std::string& text, const std::vector<std::string>&, int defaultButton) override {
        questions.push_back(text);
        defaults.push_back(defaultButton);
        if (answers.empty())
            return -1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void inform(const std::string& text) override { notices.push_back(text); }
    // A section already shown is made active and loaded again instead of being opened twice. In
    // both branches the events read "show X" and then "load X".
    void showInstance(const std::string& firstPage, const std::string& section) override {
        events.push_back("show " + section);
        for (auto& page : pages)
            if (page->section() == section) {
                active = page.get();
                active->load();
                return;
            }
        pages.push_back(std::make_unique<PageOnPaper>(section, firstPage, events));
        active = pages.back().get();
        active->load();
    }
    // Only records what was offered and opens nothing, so the active page stays as it was.
    void chooseInstance(const std::string&, const std::vector<std::string>& instances,
                        const std::vector<std::string>& lines) override {
        chosenFrom = instances;
        listLines = lines;
    }
    // The names are recorded before any page loads, so "changed PIT37a" always stands before its
    // "load" lines. The loads follow the order in which the pages were opened, and an empty change
    // gives the bare word "changed".
    void sectionsChanged(const ChangedSections& changed) override {
        std::string names;
        for (const std::string& name :
             changed.all() ? std::vector<std::string>{"(all)"} : changed.names())
            names += " " + name;
        events.push_back("changed" + names);
        for (auto& page : pages)
            if (changed.contains(page->section()))
                page->load();
    }
    void refresh() override { events.push_back("refresh"); }

    // Throwing names the section that was not open, where a missing page would otherwise give a
    // reference to nothing.
    PageOnPaper& page(const std::string& section) {
        for (auto& page : pages)
            if (page->section() == section)
                return *page;
        throw std::runtime_error("no page " + section);
    }

    // Each page has its own allocation, so references the tests take survive further pushes and
    // end only when the list is cleared.
    std::vector<std::unique_ptr<PageOnPaper>> pages;
    // Does not own the page. After pages is cleared it has to be reset or replaced by opening a
    // form before it is read.
    PageOnPaper* active = nullptr;
    std::deque<int> answers;
    std::vector<std::string> questions;
    std::vector<int> defaults;
    std::vector<std::string> notices;
    std::vector<std::string> events;
    std::vector<std::string> chosenFrom;
    std::vector<std::string> listLines;
};

class ReturnSessionTest : public DataSetFixture {
protected:
    // Adds the MAIN section itself, so the kind in the file and the kind in the globals agree. The
    // text is converted from the UTF-8 of this source to the Windows-1250 of a set file.
    void openSet(Declaration kind, const std::string& bytes) {
        writeSet(*Windows1250::fromUtf8("[MAIN]\r\nPIT=" + std::string(DeclarationText(kind)) +
                                        "\r\n" + bytes));
        SetDeclarationKind(kind);
    }
    // The default text tells a key that is absent from one that is present and empty; the tests
    // rely on the difference.
    std::string key(const char* section, const char* name) {
        return Store::instance().readKey(DataSetPath(), section, name, "(brak)");
    }

    // Declared before the session, which is built with a reference to it.
    ScriptedUser user;
    ReturnSession session{user};
};

// A commit stores the one field edited, and the pages of the sections it changed (and the page
// of the edit) load again; the other open pages keep what they show.
TEST_F(ReturnSessionTest, ACommitStoresItsFieldAndLoadsThePagesOfTheSectionsItChanged) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6A=[X]\r\nP9=NOWAK\r\n[PITDa]\r\nP1=\r\n"
                                "[PITOa]\r\nP4=1\r\nP1=\r\n");
    // PIT/D and PIT/O are opened first and PIT-37 last, so PIT-37 is the active page and comes
    // last in the loads expected below.
    session.runFormAction(Form::PITD);
    user.showInstance("PITOa", "PITOa");
    session.runFormAction(Form::PIT37);
    PageOnPaper& pit37 = user.page("PIT37a");
    PageOnPaper& pitO = user.page("PITOa");
    // Text in a page that is not being committed: it must be neither written to the set nor copied
    // to the declaration.
    pitO.fields["p1"] = "shown but never stored";
    struct Step {
        const char* name;
        const char* field;
        const char* text;
        std::vector<std::string> events;
    } steps[] = {
        {"identification reaches the attachments",
         "p1",
         "1111111111",
         {"changed PIT37a PITDa PITOa", "load PITDa", "load PITOa", "load PIT37a", "refresh"}},
        {"an amount changes its own form only",
         "p33",
         "1000,00",
         {"changed PIT37a", "load PIT37a", "refresh"}},
        {"the same text again changes nothing; the page of the edit loads all the same",
         "p33",
         "1000,00",
         {"changed", "load PIT37a", "refresh"}},
    };
    // In the first step the changed sections include the edited one, so its single load comes with
    // the others. In the last step nothing changed, so no page loads through the notice, and the
    // one load of PIT37a is the session's own.
    for (const Step& step : steps) {
        user.events.clear();
        // A marker that only a load of PIT/O can remove. After one, p5 shows NOWAK, the surname
        // carried over from the declaration's P9.
        pitO.fields["p5"] = "NOT LOADED";
        pit37.edit(step.field, step.text);
        ASSERT_TRUE(session.commit(pit37)) << step.name;
        EXPECT_EQ(user.events, step.events) << step.name;
        // Five events is the step that reached PIT/O; the other two steps have three and must
        // leave the marker standing.
        if (step.events.size() == 5)
            EXPECT_EQ(pitO.fields["p5"], "NOWAK") << step.name << ": reloaded";
        else
            EXPECT_EQ(pitO.fields["p5"], "NOT LOADED") << step.name << ": left as it is";
    }
    EXPECT_EQ(key("PIT37a", "P35"), "1000,00") << "recomputed";
    EXPECT_EQ(key("PITDa", "P1"), "1111111111") << "identification copied";
    EXPECT_EQ(key("PIT37a", "P9"), "NOWAK") << "only the fields edited were stored";
    // P7 is a field of the page that was never in the set. A commit that wrote all fields would
    // have created it as an empty key.
    EXPECT_EQ(key("PIT37a", "P7"), "(brak)");
}

TEST_F(ReturnSessionTest, IdentificationGoesFromTheFormEditedToTheOthers) {
    struct Case {
        const char* name;
        Declaration kind;
        std::string set;
        Form edited;
        const char* field;
        const char* value;
        std::vector<std::tuple<const char*, const char*, const char*>> expected;
    } cases[] = {
        {"declaration to attachments",
         Declaration::PIT36,
         "[PIT36a]\r\nP6A=[X]\r\n[PITDa]\r\nP1=\r\n[PIT2Ka]\r\nP1=\r\n",
         Form::PIT36,
         "p9",
         "NOWAK",
         {{"PITDa", "P4", "NOWAK"}, {"PIT2Ka", "P3", "NOWAK"}}},
        {"attachment back to the declaration",
         Declaration::PIT37,
         "[PIT37a]\r\nP6A=[X]\r\nP9=STARY\r\n[PITDa]\r\nP4=STARY\r\n",
         Form::PITD,
         "p4",
         "NOWY",
         {{"PIT37a", "P9", "NOWY"}}},
        {"the spouse's PIT/M to the spouse's fields only",
         Declaration::PIT36,
         "[PIT36a]\r\nP6B=[X]\r\nP1=111\r\nP2=222\r\nP9=KOWALSKI\r\nP10=JAN\r\nP21=KOWALSKA\r\n"
         "[PITMa]\r\nP1=111\r\nP3=KOWALSKI\r\n[PITMa_M]\r\nP1=222\r\nP3=KOWALSKA\r\n",
         Form::PITMSpouse,
         "p3",
         "NOWAK-KOWALSKA",
         {{"PIT36a", "P21", "NOWAK-KOWALSKA"},
          {"PIT36a", "P1", "111"},
          {"PIT36a", "P9", "KOWALSKI"},
          {"PIT36a", "P10", "JAN"},
          {"PITMa", "P3", "KOWALSKI"}}},
        {"the spouse's PIT/X keeps the taxpayer's identification",
         Declaration::PIT36,
         "[PIT36a]\r\nP6B=[X]\r\nP1=111\r\nP2=222\r\nP9=KOWALSKI\r\nP10=JAN\r\n"
         "[PITXa_M]\r\nP1=222\r\nP3=KOWALSKA\r\n",
         Form::PITXSpouse,
         "p4",
         "ANNA",
         {{"PIT36a", "P1", "111"}, {"PIT36a", "P9", "KOWALSKI"}, {"PIT36a", "P10", "JAN"}}},
    };
    for (const Case& c : cases) {
        openSet(c.kind, c.set);
        // The pages of the case before belong to a set that has been replaced. Clearing them makes
        // runFormAction build a new page, which also renews the active pointer.
        user.pages.clear();
        session.runFormAction(c.edited);
        PageOnPaper* page = user.active;
        ASSERT_TRUE(page) << c.name;
        page->edit(c.field, c.value);
        session.commit(*page);
        // Positions differ between forms: P9 of PIT-36 arrives as P4 in PIT/D and as P3 in PIT-2K.
        // The spouse cases also list what must not move: the taxpayer's P1, P9 and P10 stay while
        // the PIT/M surname goes to P21.
        for (const auto& [section, field, value] : c.expected)
            EXPECT_EQ(key(section, field), value) << c.name << ": " << section << "#" << field;
    }
}

TEST_F(ReturnSessionTest, ALinkedPitBGivesTheSpousesNumberToTheDeclaration) {
    // Joint taxation with neither number given leaves it open whose PIT/B this is, so the commit
    // has to ask.
    openSet(Declaration::PIT36, "[PIT36a]\r\nP6B=[X]\r\n");
    session.runFormAction(Form::PITB);
    PageOnPaper& pitB = user.page("PITBa");
    pitB.edit("p1", "2222222222");
    user.answers = {2}; // "małżonek"
    session.commit(pitB);
    ASSERT_EQ(user.questions.size(), 1u);
    EXPECT_EQ(user.questions[0], "Dla kogo wystawiany jest formularz?");
    EXPECT_EQ(key("PIT36a", "P2"), "2222222222");
    // The taxpayer's number is not even created as an empty key, so the number went to one person
    // only.
    EXPECT_EQ(key("PIT36a", "P1"), "(brak)");
}

TEST_F(ReturnSessionTest, OpeningAFormCreatesLoadsOrLetsTheUserPick) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6B=[X]\r\nP1=111\r\nP2=222\r\nP9=KOWALSKI\r\n");

    session.runFormAction(Form::PITO); // none yet: the first one, numbered 1
    EXPECT_EQ(user.active->section(), "PITOa");
    EXPECT_EQ(key("PITOa", "P4"), "1");
    EXPECT_EQ(key("PITOa", "P1"), "111");

    // Here the buttons are 1 for a new copy, 2 for loading a saved one and 3 for giving up.
    user.answers = {1}; // "Nowy"
    session.runFormAction(Form::PITO);
    EXPECT_EQ(user.questions.back(),
              "Dla bieżącego zeznania wypełniono już załącznik PIT/O.\r\nAby otworzyć "
              "wypełniony załącznik PIT/O wybierz Wczytaj.\r\nAby wypełnić kolejny załącznik "
              "PIT/O wybierz Nowy.");
    // The suffix counts from the second copy on, while P4 holds the visible number: PITOa is 1,
    // PITOa_1 is 2, PITOa_2 is 3.
    EXPECT_EQ(user.active->section(), "PITOa_1");
    EXPECT_EQ(key("PITOa_1", "P4"), "2");
    EXPECT_EQ(key("PITOa_1", "P1"), "111");
    EXPECT_EQ(key("PITOa_1", "P2"), "222");

    // A first name is given to the second copy only, so the two lines of the list can be told
    // apart and are seen to be read from the set.
    WriteField("P6", "JAN", "PITOa_1");
    user.answers = {2}; // "Wczytaj" with two saved: the list of saved documents
    session.runFormAction(Form::PITO);
    EXPECT_EQ(user.chosenFrom, (std::vector<std::string>{"PITOa", "PITOa_1"}));
    EXPECT_EQ(user.listLines, (std::vector<std::string>{"załącznik nr 1 KOWALSKI, ",
                                                        "załącznik nr 2 KOWALSKI, JAN"}));

    // Giving up must leave the number of open pages as it was.
    const std::size_t shown = user.pages.size();
    user.answers = {3}; // "Anuluj"
    session.runFormAction(Form::PITO);
    EXPECT_EQ(user.pages.size(), shown);

    session.runFormAction(Form::PIT37); // not a form of several copies: loaded without a word
    // Counted after the first opening, so the second one meets a section that exists and a page
    // that is shown, and still must not ask.
    const std::size_t asked = user.questions.size();
    session.runFormAction(Form::PIT37);
    EXPECT_EQ(user.questions.size(), asked);
    EXPECT_EQ(user.active->section(), "PIT37a");
}

TEST_F(ReturnSessionTest, OnlyTheHighestPitOMayBeDeleted) {
    openSet(Declaration::PIT37, "[PITOa]\r\nP4=1\r\n[PITOa_1]\r\nP4=2\r\n[PITOa_2]\r\nP4=3\r\n");
    user.showInstance("PITOa", "PITOa_1");
    // Copy 2 of 3 is refused with a notice and without a question, because deleting it would leave
    // a gap between numbers 1 and 3.
    EXPECT_FALSE(session.deleteInstance(user.page("PITOa_1")));
    ASSERT_EQ(user.notices.size(), 1u);
    EXPECT_NE(user.notices[0].find("luki w numeracji"), std::string::npos);
    EXPECT_TRUE(user.questions.empty());

    user.showInstance("PITOa", "PITOa_2");
    user.answers = {2}; // "&NIE"
    EXPECT_FALSE(session.deleteInstance(user.page("PITOa_2")));
    EXPECT_EQ(user.defaults.back(), 2) << "&NIE is the default of a deletion";
    EXPECT_TRUE(Store::instance().sectionExists(DataSetPath(), "PITOa_2"));
    // The empty queue answers -1, which has to count as a refusal: only the first button deletes.
    user.answers = {}; // closed without an answer
    EXPECT_FALSE(session.deleteInstance(user.page("PITOa_2")));
    user.answers = {1};
    EXPECT_TRUE(session.deleteInstance(user.page("PITOa_2")));
    EXPECT_FALSE(Store::instance().sectionExists(DataSetPath(), "PITOa_2"));
}

TEST_F(ReturnSessionTest, ThePitZQuestionClosedWithoutAnAnswerOpensNothing) {
    openSet(Declaration::PIT36, "[PIT36a]\r\nP6A=[X]\r\n");
    // No answer is queued, so the question returns -1. Both the window and the section must be
    // missing afterwards, since a section created before the question would stay behind in the
    // set.
    session.runFormAction(Form::PITZ);
    EXPECT_TRUE(user.pages.empty());
    EXPECT_FALSE(Store::instance().sectionExists(DataSetPath(), "PITZa"));
    user.answers = {1};
    session.runFormAction(Form::PITZ);
    EXPECT_EQ(user.active->section(), "PITZa");
}

// Another set becomes current only once the edit open in this one is stored here.
TEST_F(ReturnSessionTest, LeavingASetStoresItsOpenEditAndNothingElse) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6A=[X]\r\n");
    session.runFormAction(Form::PIT37);
    PageOnPaper& pit37 = user.page("PIT37a");
    pit37.openEdit = {{"p7", "US KRAKÓW"}};
    // The page itself turns the text down, so this failure happens before any file is touched.
    pit37.refuseEdit = true;
    EXPECT_FALSE(session.commitOpenEdit()) << "a refused text keeps the user in this set";

    pit37.refuseEdit = false;
    EXPECT_TRUE(session.commitOpenEdit());
    EXPECT_EQ(key("PIT37a", "P7"), "US KRAKÓW");
    // The edit was taken over by the commit before, and a session with nothing to store counts as
    // successful.
    EXPECT_TRUE(session.commitOpenEdit()) << "nothing left open";

    // Taken now because DataSetPath() follows CurrentSetFile, which changes two lines further on.
    const std::string oldSet = DataSetPath();
    const std::string oldBytes = ReadBytes(oldSet);
    CurrentSetFile = "2.ip6";
    writeSet("[MAIN]\r\nPIT=PIT37\r\n");
    // The list and the active pointer are dropped together, as the pointer leads into the list.
    user.pages.clear();
    user.active = nullptr;
    EXPECT_TRUE(session.commitOpenEdit());
    // With no page open, a commit may write neither to the new set nor to the old one; the bytes
    // would give away even a rewrite with equal values.
    EXPECT_EQ(ReadBytes(DataSetPath()), "[MAIN]\r\nPIT=PIT37\r\n");
    EXPECT_EQ(ReadBytes(oldSet), oldBytes);
}

TEST_F(ReturnSessionTest, TheWholeReturnCheckStoresTheOpenEditFirst) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6A=[X]\r\nP8A=[X]\r\n");
    session.runFormAction(Form::PIT37);
    // The check reads the set and not the windows, so an edit left open would be missing from it.
    // P33 stored and P35 recomputed show that a full commit came first.
    user.page("PIT37a").openEdit = {{"p33", "500,00"}};
    std::string text;
    ASSERT_TRUE(session.checkWholeReturn(text));
    EXPECT_EQ(key("PIT37a", "P33"), "500,00");
    EXPECT_EQ(key("PIT37a", "P35"), "500,00");
    user.page("PIT37a").openEdit = {{"p33", "12%"}};
    user.page("PIT37a").refuseEdit = true;
    // A text the field refuses cannot be part of the check, so the check does not run and reports
    // failure.
    EXPECT_FALSE(session.checkWholeReturn(text));
}

// Before printing, the whole check is shown when the user wants it, and otherwise only the
// values that paper would cut.
TEST_F(ReturnSessionTest, APrintStoresTheOpenEditChecksAndNamesValuesTooLong) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6A=[X]\r\nP8A=[X]\r\n");
    session.runFormAction(Form::PIT37);
    // Replaces the finder by one that always reports a single value, so the list of long texts
    // does not depend on measuring fields.
    SetValuesTooLongFinder([] { return std::vector<ValueTooLong>{{"PIT-37, Poz.9", "X"}}; });
    user.page("PIT37a").openEdit = {{"p33", "500,00"}};
    std::string shown;
    // Saying no to the whole check still leaves the list of values too long, as paper would lose
    // part of them.
    user.answers = {2}; // "&NIE": no whole check
    ASSERT_TRUE(session.prepareToPrint(shown));
    EXPECT_EQ(user.questions.back(),
              "Czy chcesz sprawdzić całość zeznania (deklarację główną i załączniki)?");
    EXPECT_EQ(user.defaults.back(), 1);
    EXPECT_EQ(key("PIT37a", "P33"), "500,00");
    EXPECT_EQ(key("PIT37a", "P35"), "500,00"); // recomputed
    EXPECT_TRUE(shown.starts_with("<color=clRed><b>Niektóre teksty są za długie do wydruku - "
                                  "liczba: 1</b><br>"))
        << shown;

    user.answers = {1}; // "&TAK": every message of the check
    ASSERT_TRUE(session.prepareToPrint(shown));
    std::string text;
    ASSERT_TRUE(session.checkWholeReturn(text));
    // The text for printing must be the very one the whole check gives, including the values too
    // long.
    EXPECT_EQ(shown, text);
    SetValuesTooLongFinder(nullptr);
    // The queue is empty, so the question returns -1; printing goes on without the whole check.
    // The "x" put in beforehand shows that the text is cleared and not just left alone.
    EXPECT_TRUE(session.prepareToPrint(shown = "x") && shown.empty()); // nothing to name

    user.page("PIT37a").openEdit = {{"p33", "12%"}};
    user.page("PIT37a").refuseEdit = true;
    // The count proves the order: the open edit is settled before the question, so a refused text
    // ends the print with nothing asked.
    const std::size_t asked = user.questions.size();
    EXPECT_FALSE(session.prepareToPrint(shown));
    EXPECT_EQ(user.questions.size(), asked); // not asked: the print does not go on
}

// A transfer stores its amount with the commit work of its field; an edit still open is stored
// first, and an amount the field cannot hold, or a set that cannot take it, changes nothing.
TEST_F(ReturnSessionTest, ATransferStoresItsAmountAfterTheOpenEditAndRecomputes) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6A=[X]\r\n[PITOa]\r\nP26=500,00\r\n");
    session.runFormAction(Form::PIT37);
    PageOnPaper& page = user.page("PIT37a");
    // The transfer meets an edit not yet stored. Both amounts must be in the set afterwards, P33
    // from the edit and P91 from the transfer.
    page.openEdit = {{"p33", "1000,00"}};
    user.events.clear();
    ASSERT_TRUE(session.applyTransfer({"PIT37a", "P91", 500}));
    EXPECT_EQ(key("PIT37a", "P33"), "1000,00");
    EXPECT_EQ(key("PIT37a", "P91"), "500,00");
    EXPECT_EQ(key("PIT37a", "P35"), "1000,00");    // recomputed
    EXPECT_TRUE(user.events.front().starts_with("changed PIT37a")) // the open edit's commit
        << user.events.front();
    // then the pages show the set again
    EXPECT_EQ(std::vector(user.events.end() - 2, user.events.end()),
              (std::vector<std::string>{"load PIT37a", "refresh"}));

    // The whole file is kept for comparison, so a refused transfer that still recomputed or
    // rewrote something would show up.
    const std::string before = ReadBytes(DataSetPath());
    const Outcome negative = session.applyTransfer({"PIT37a", "P91", -5});
    EXPECT_EQ(negative.why(), "W tej pozycji nie wpisuje się wartości ujemnych.");
    EXPECT_EQ(ReadBytes(DataSetPath()), before);

    SmallFileSystem folder(SaveFolder());
    if (!folder.canMakeReadOnly())
        GTEST_SKIP() << "root writes into any folder but a read-only file system, and mounting "
                        "one was not allowed here";
    // The folder may now be a mounted file system on which the set does not exist yet, so the same
    // bytes are written again before it is locked.
    writeSet(before); // on the small file system
    ASSERT_TRUE(folder.makeReadOnly());
    // 700 differs from the 500,00 already stored, so a write that slipped through would change the
    // file.
    const Outcome refused = session.applyTransfer({"PIT37a", "P91", 700});
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.why().empty());
    EXPECT_EQ(ReadBytes(DataSetPath()), before);
    ASSERT_TRUE(folder.makeWritable());
}

// The messages panel keeps showing the messages of the form computed last: the whole-return
// check and a page without a calculation leave them as they were.
TEST_F(ReturnSessionTest, TheShownMessagesStayThoseOfTheFormComputedLast) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6A=[X]\r\nP8A=[X]\r\nP87=5\r\n");
    session.recompute("PIT37a");
    // A copy, so that it can be compared after further calculations have run.
    const std::vector<std::string> shown = session.messages().lines();
    ASSERT_EQ(session.messages().count(), 3);
    std::string text;
    // The check computes forms too and gathers its own messages; they must go into the text and
    // not into the session's list.
    ASSERT_TRUE(session.checkWholeReturn(text));
    EXPECT_EQ(session.messages().lines(), shown);
    // MAIN has no calculation, so there is no result that could replace the list.
    session.recompute("MAIN");
    EXPECT_EQ(session.messages().lines(), shown);
    session.clearMessages();
    EXPECT_EQ(session.messages().count(), 0);
}

// A set file that cannot take a commit keeps what it held; the page shows that, the edit stays
// open with what was typed, and whatever needs the edit stored (closing the page, another
// action) does not go on until it is written or given up.
TEST_F(ReturnSessionTest, ACommitTheFileCannotTakeKeepsTheFileThePageAndTheTypedText) {
    enum class Problem { ReadOnlyFile, ReadOnlyFolder, FullDisk };
    struct Case {
        const char* name;
        Problem problem;
        const char* why;
    } cases[] = {
        {"read-only set file", Problem::ReadOnlyFile, "brak prawa zapisu"},
        {"read-only folder", Problem::ReadOnlyFolder,
         ::geteuid() == 0 ? "dysk jest tylko do odczytu" : "brak prawa zapisu"},
        {"full disk", Problem::FullDisk, "brak miejsca na dysku"},
    };
    // P33 and P35 already agree, so a successful commit of 2500,00 has to change both and a failed
    // one neither.
    const std::string before = "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP6A=[X]\r\nP8A=[X]\r\n"
                               "P33=100,00\r\nP35=100,00\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and torn down at the end of the loop body, so one trouble does
        // not carry over into the next.
        SmallFileSystem folder(SaveFolder());
        // Root is not stopped by the permissions of a folder and needs a read-only file system
        // instead, which is also why the expected reason differs for root.
        if (c.problem == Problem::ReadOnlyFolder && !folder.canMakeReadOnly())
            GTEST_SKIP() << "root writes into any folder but a read-only file system, and "
                            "mounting one was not allowed here";
        if (c.problem == Problem::FullDisk && !folder.canFill())
            GTEST_SKIP() << "a full disk needs a small file system of its own, which only root "
                            "may mount";
        writeSet(before);
        SetDeclarationKind(Declaration::PIT37);
        user.pages.clear();
        // The form is opened while the file is still writable. Trouble that came earlier would
        // fail here and never reach the commit under test.
        ASSERT_TRUE(session.runFormAction(Form::PIT37));
        PageOnPaper& pit37 = user.page("PIT37a");
        if (c.problem == Problem::ReadOnlyFile) {
            ASSERT_EQ(::chmod(DataSetPath().c_str(), 0444), 0);
        }
        if (c.problem == Problem::ReadOnlyFolder) {
            ASSERT_TRUE(folder.makeReadOnly());
        }
        if (c.problem == Problem::FullDisk)
            folder.fill();

        pit37.openEdit = {{"p33", "2500,00"}};
        const Outcome failed = session.commitOpenEdit();
        EXPECT_FALSE(failed);
        // The message names the absolute path with its dots resolved, so the expected path is
        // brought into the same form.
        const std::string path = std::filesystem::absolute(DataSetPath()).lexically_normal();
        // Only the first line is compared exactly; the rest of the message tells the user what
        // became of the change.
        EXPECT_EQ(failed.why().substr(0, failed.why().find('\n')),
                  "Nie można zapisać pliku " + path + ": " + c.why + ".");
        EXPECT_NE(failed.why().find("Zmiana nie została zapisana"), std::string::npos);
        EXPECT_EQ(ReadBytes(DataSetPath()), before);
        // Storing the edit had put 2500,00 into this field, so 100,00 proves that the page was
        // loaded again after the failure. The typed text survives apart from it, in openEdit.
        EXPECT_EQ(pit37.fields["p33"], "100,00") << "the page shows the file";
        ASSERT_TRUE(pit37.openEdit);
        EXPECT_EQ(*pit37.openEdit, (std::pair<std::string, std::string>{"p33", "2500,00"}));
        // The store answers from memory, which has to be taken back along with the failed write.
        // Otherwise the program would go on calculating with values the file does not hold.
        EXPECT_EQ(key("PIT37a", "P33"), "100,00") << "memory reads as the file";
        EXPECT_EQ(key("PIT37a", "P35"), "100,00");

        EXPECT_FALSE(session.commitOpenEdit()) << "closing the page must not drop the text";
        // Without an active page the session has to look through all open pages, or the typed text
        // would be lost unnoticed.
        user.active = nullptr; // nor closing the program from another window
        EXPECT_FALSE(session.commitOpenEdit());
        user.active = &pit37;
        EXPECT_EQ(ReadBytes(DataSetPath()), before);
        ASSERT_TRUE(pit37.openEdit);

        ::chmod(DataSetPath().c_str(), 0644);
        // All three troubles are undone in every case, whichever of them was made, so the retry
        // below always meets a writable file with room.
        folder.empty();
        ASSERT_TRUE(folder.makeWritable());
        EXPECT_TRUE(session.commitOpenEdit()) << "once the file takes it, the same text is saved";
        EXPECT_FALSE(pit37.openEdit);
        // P35 follows from P33, so the retry did the whole work of a commit and not just a write
        // of the one field.
        EXPECT_EQ(Store::instance().readKey(DataSetPath(), "PIT37a", "P35", ""), "2500,00");
        EXPECT_NE(ReadBytes(DataSetPath()).find("P35=2500,00"), std::string::npos);
    }
}

TEST_F(ReturnSessionTest, ACheckBoxTheFileCannotTakeShowsTheFileAgain) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6A=[X]\r\n");
    ASSERT_TRUE(session.runFormAction(Form::PIT37));
    PageOnPaper& pit37 = user.page("PIT37a");
    const std::string before = ReadBytes(DataSetPath());
    ASSERT_EQ(::chmod(DataSetPath().c_str(), 0444), 0);
    // One click changes two boxes: it clears p6a and ticks p6b, and only p6b is named for the
    // commit.
    pit37.fields["p6a"] = "[  ]";
    pit37.edit("p6b", "[X]");
    const Outcome failed = session.commit(pit37);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.why().find("Wpisany tekst"), std::string::npos) << "no edit to keep";
    // Both boxes must go back, the one committed and the one cleared beside it, or the page would
    // show a way of taxation the file does not have.
    EXPECT_EQ(pit37.fields["p6a"], "[X]");
    EXPECT_EQ(pit37.fields["p6b"], "");
    EXPECT_EQ(ReadBytes(DataSetPath()), before);
}

// ---- the return stays one document ----

// A joint PIT-36 with the spouse filled in and two PIT/O.
const char* const kJointPit36 =
    "[PIT36a]\r\nP6B=[X]\r\nP8A=[X]\r\nP1=1234563218\r\nP2=7680002466\r\nP9=KOWALSKI\r\n"
    "P10=JAN\r\nP11=12-03-1960\r\nP21=KOWALSKA\r\nP22=ANNA\r\nP23=01-02-1962\r\n"
    "P82=30000,00\r\nP35A=[X]\r\n"
    "[PITOa]\r\nP4=1\r\nP1=1234563218\r\nP2=7680002466\r\nP5=KOWALSKI\r\nP6=JAN\r\n"
    "P7=12-03-1960\r\nP8=KOWALSKA\r\nP9=ANNA\r\nP10=01-02-1962\r\n"
    "[PITOa_1]\r\nP4=2\r\nP1=1234563218\r\nP2=7680002466\r\n"
    "[PITMa_M]\r\nP1=7680002466\r\nP3=KOWALSKA\r\nP4=ANNA\r\nP5=01-02-1962\r\n";

TEST_F(ReturnSessionTest, IdentificationReachesEveryPitOAndIsNeverRevertedByOne) {
    openSet(Declaration::PIT36, kJointPit36);
    session.runFormAction(Form::PIT36);
    PageOnPaper& pit36 = user.page("PIT36a");
    pit36.edit("p10", "JAN PAWEŁ");
    session.commit(pit36);
    // The second PIT/O starts with the two numbers only, so its names and dates show that a commit
    // fills in part A and does not merely copy the field edited.
    for (const char* pitO : {"PITOa", "PITOa_1"}) {
        EXPECT_EQ(key(pitO, "P5"), "KOWALSKI") << pitO;
        EXPECT_EQ(key(pitO, "P6"), "JAN PAWEŁ") << pitO;
        EXPECT_EQ(key(pitO, "P7"), "12-03-1960") << pitO;
        EXPECT_EQ(key(pitO, "P8"), "KOWALSKA") << pitO << ": the spouse's part A too";
        EXPECT_EQ(key(pitO, "P10"), "01-02-1962") << pitO;
    }

    struct Journey {
        const char* name;
        const char* section;
        const char* field;
        const char* value;
    } journeys[] = {
        {"an amount on the first PIT/O", "PITOa", "p11", "100,00"},
        {"an amount on the second PIT/O", "PITOa_1", "p37", "50,00"},
    };
    // An amount typed into an attachment is no identification, so nothing may travel back to the
    // declaration from either copy, although both have the names on them.
    for (const Journey& j : journeys) {
        user.showInstance("PITOa", j.section);
        PageOnPaper& pitO = user.page(j.section);
        pitO.edit(j.field, j.value);
        session.commit(pitO);
        EXPECT_EQ(key("PIT36a", "P10"), "JAN PAWEŁ") << j.name;
        EXPECT_EQ(key("PITOa", "P6"), "JAN PAWEŁ") << j.name;
        EXPECT_EQ(key("PITOa_1", "P6"), "JAN PAWEŁ") << j.name;
    }

    // A second PIT/O kept from before (its part A out of date) never writes it back.
    WriteField("P6", "STARY", "PITOa_1");
    PageOnPaper& second = user.page("PITOa_1");
    // WriteField goes past the page, so it is loaded to show the outdated name. The commit then
    // runs with STARY on the page, and that must still not reach the declaration or the first
    // copy.
    second.load();
    second.edit("p37", "60,00");
    session.commit(second);
    EXPECT_EQ(key("PIT36a", "P10"), "JAN PAWEŁ");
    EXPECT_EQ(key("PITOa", "P6"), "JAN PAWEŁ");

    user.answers = {1}; // "Nowy": a third PIT/O gets the whole part A at once
    session.runFormAction(Form::PITO);
    EXPECT_EQ(user.active->section(), "PITOa_2");
    EXPECT_EQ(key("PITOa_2", "P4"), "3");
    EXPECT_EQ(key("PITOa_2", "P5"), "KOWALSKI");
    EXPECT_EQ(key("PITOa_2", "P6"), "JAN PAWEŁ");
    EXPECT_EQ(key("PITOa_2", "P9"), "ANNA");
}

TEST_F(ReturnSessionTest, LeavingJointTaxationAsksBeforeTheSpouseIsErased) {
    const std::string question = "Zmiana sposobu opodatkowania usunie dane małżonka z zeznania i "
                                 "załączników. Czy kontynuować?";
    struct Journey {
        const char* name;
        // An empty list of answers is the question closed with Esc.
        std::deque<int> answers;
        const char* boxTicked; // the box the user clicked: p6a, p6d, or none (p6b unticked)
        bool erased;
    } journeys[] = {
        {"NIE keeps everything", {2}, "p6a", false},
        {"closed with Esc keeps everything", {}, "p6a", false},
        {"NIE on single parent", {2}, "p6d", false},
        {"NIE with the box unticked", {2}, nullptr, false},
        {"TAK erases as before", {1}, "p6a", true},
    };
    for (const Journey& j : journeys) {
        openSet(Declaration::PIT36, kJointPit36);
        user.pages.clear();
        user.questions.clear();
        user.defaults.clear();
        session.runFormAction(Form::PIT36);
        PageOnPaper& pit36 = user.page("PIT36a");
        // Nothing has been edited yet. This commit lets the calculation add its results to the
        // hand-written set, so a later difference in the bytes can only come from the change of
        // taxation.
        session.commit(pit36); // computed once: the file as the program keeps it
        ASSERT_TRUE(user.questions.empty()) << j.name;
        const std::string before = ReadBytes(DataSetPath());

        // Clearing p6b comes first, so that the later edit names the ticked box for the commit.
        // With no box ticked, p6b itself stays the field committed.
        pit36.edit("p6b", "[  ]");
        if (j.boxTicked)
            pit36.edit(j.boxTicked, "[X]"); // its click clears p6b
        user.answers = j.answers;
        session.commit(pit36);

        ASSERT_EQ(user.questions.size(), 1u) << j.name;
        EXPECT_EQ(user.questions[0], question) << j.name;
        EXPECT_EQ(user.defaults[0], 2) << j.name << ": &NIE is the default";
        if (!j.erased) {
            // Comparing bytes covers the spouse's data in the attachments as well, not just the
            // declaration.
            EXPECT_EQ(ReadBytes(DataSetPath()), before) << j.name << ": every value kept";
            EXPECT_EQ(pit36.fields["p6b"], "[X]") << j.name << ": the boxes as they were";
            EXPECT_NE(pit36.fields["p6a"], "[X]") << j.name;
            continue;
        }
        // Erasing leaves the keys in place: texts and amounts become empty and a box becomes an
        // unticked one, so the results are "" and "[  ]" and not absent keys.
        EXPECT_EQ(key("PIT36a", "P6A"), "[X]") << j.name;
        EXPECT_EQ(key("PIT36a", "P21"), "") << j.name;
        EXPECT_EQ(key("PIT36a", "P82"), "") << j.name;
        EXPECT_EQ(key("PIT36a", "P35A"), "[  ]") << j.name;
        EXPECT_EQ(key("PITMa_M", "P3"), "") << j.name;
    }
}

TEST_F(ReturnSessionTest, TheWayOfTaxationChangesWithoutAQuestionWhenNothingIsErased) {
    struct Case {
        const char* name;
        Declaration kind;
        std::string set;
        const char* from;
        const char* to;
    } cases[] = {
        {"no spouse data", Declaration::PIT36, "[PIT36a]\r\nP6B=[X]\r\nP1=1234563218\r\n", "p6b",
         "p6a"},
        {"towards joint taxation", Declaration::PIT37, "[PIT37a]\r\nP6A=[X]\r\nP9=KOWALSKI\r\n",
         "p6a", "p6b"},
    };
    for (const Case& c : cases) {
        openSet(c.kind, c.set);
        user.pages.clear();
        user.questions.clear();
        session.runFormAction(c.kind == Declaration::PIT36 ? Form::PIT36 : Form::PIT37);
        PageOnPaper* page = user.active;
        // The old box is cleared by hand because a double has no click that would do it; only the
        // new box is named for the commit.
        page->fields[c.from] = "[  ]";
        page->edit(c.to, "[X]");
        session.commit(*page);
        EXPECT_TRUE(user.questions.empty()) << c.name;
        // The page uses names like "p6a" and the file keys like "P6A"; FieldKey turns one into the
        // other.
        EXPECT_EQ(key(page->section().c_str(), FieldKey(c.to).c_str()), "[X]") << c.name;
    }
}

// On PIT-37's first page a value typed is committed when a box of the way of taxation is
// clicked next, and NIE must keep it as well as the spouse.
TEST_F(ReturnSessionTest, NieKeepsAValueTypedOnThePageWithTheBox) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6B=[X]\r\nP9=KOWALSKI\r\nP21=KOWALSKA\r\n");
    session.runFormAction(Form::PIT37);
    PageOnPaper& pit37 = user.page("PIT37a");
    pit37.edit("p7", "US KRAKÓW");
    // P7 reaches the file before the question is raised. Answering no must therefore undo the
    // boxes alone and not go back to an earlier state of the set.
    session.commit(pit37);
    pit37.fields["p6b"] = "[  ]";
    pit37.edit("p6a", "[X]");
    user.answers = {2};
    session.commit(pit37);
    ASSERT_EQ(user.questions.size(), 1u);
    EXPECT_EQ(key("PIT37a", "P7"), "US KRAKÓW");
    EXPECT_EQ(key("PIT37a", "P6B"), "[X]");
    EXPECT_EQ(key("PIT37a", "P21"), "KOWALSKA");
}

// The warnings of the section's last calculation, as "<link target>: <text>".
std::vector<std::string> warningsOf(const std::string& section) {
    // Calculates the section directly, without the session, and returns the warnings in their own
    // order. A section without a calculation fails the check and gives an empty list, so the
    // result is never dereferenced when absent.
    std::vector<std::string> found;
    const std::optional<ValidationMessages> computed = RecomputeForm(section);
    EXPECT_TRUE(computed) << section;
    if (!computed)
        return found;
    for (const DataWarning& w : computed->warnings())
        found.push_back(w.target + ": " + w.heading + " " + w.detail);
    return found;
}

TEST_F(ReturnSessionTest, AnAmountTakenFromAnAttachmentThatNoLongerMatchesIsReported) {
    struct Case {
        const char* name;
        Declaration kind;
        std::string set;
        std::vector<std::string> expected;
    } cases[] = {
        {"PIT/O changed after the transfer",
         Declaration::PIT36,
         "[PIT36a]\r\nP6A=[X]\r\nP137=1760,00\r\n[PITOa]\r\nP4=1\r\nP26=2060,00\r\n",
         {"PIT36c#P137: PIT-36, Poz.137. Kwota z załącznika Kwota w poz.137 (1760,00) różni się "
          "od kwoty z PIT/O poz.26 (2060,00). Należy przenieść aktualną kwotę (znacznik „i” przy "
          "poz.137) albo poprawić załącznik."}},
        {"the same amount",
         Declaration::PIT36,
         "[PIT36a]\r\nP6A=[X]\r\nP137=2060,00\r\n[PITOa]\r\nP4=1\r\nP26=2060,00\r\n",
         {}},
        {"nothing taken yet",
         Declaration::PIT36,
         "[PIT36a]\r\nP6A=[X]\r\n[PITOa]\r\nP4=1\r\nP26=2060,00\r\n",
         {}},
        {"the attachment emptied",
         Declaration::PIT37,
         "[PIT37a]\r\nP6A=[X]\r\nP91=500,00\r\n[PITOa]\r\nP4=1\r\nP26=0,00\r\n",
         {"PIT37b#P91: PIT-37, Poz.91. Kwota z załącznika Kwota w poz.91 (500,00) różni się od "
          "kwoty z PIT/O poz.26 (0,00). Należy przenieść aktualną kwotę (znacznik „i” przy poz.91) "
          "albo poprawić załącznik."}},
        {"typed without such an attachment",
         Declaration::PIT28,
         "[PIT28a]\r\nP21=10000,00\r\nP64=500,00\r\n",
         {}},
        {"PIT/D offers its second position",
         Declaration::PIT28,
         "[PIT28a]\r\nP66=100,00\r\n[PITDa]\r\nP29=100,00\r\nP31=80,00\r\n",
         {"PIT28b#P66: PIT-28, Poz.66. Kwota z załącznika Kwota w poz.66 (100,00) różni się od "
          "kwoty z PIT/D poz.31 (80,00). Należy przenieść aktualną kwotę (znacznik „i” przy poz.66) "
          "albo poprawić załącznik."}},
        {"the PIT/B of the taxpayer",
         Declaration::PIT36,
         "[PIT36a]\r\nP6A=[X]\r\nP1=1234563218\r\nP47=900,00\r\n[PITBa]\r\n"
         "P1=1234563218\r\nP52=1000,00\r\n",
         {"PIT36b#P47: PIT-36, Poz.47. Kwota z załącznika Kwota w poz.47 (900,00) różni się od "
          "kwoty z PIT/B poz.52 (1000,00). Należy przenieść aktualną kwotę (znacznik „i” przy poz.47) "
          "albo poprawić załącznik."}},
        {"PIT/B summed by hand beside PIT/Z",
         Declaration::PIT36,
         "[PIT36a]\r\nP6A=[X]\r\nP1=1234563218\r\nP47=900,00\r\n[PITBa]\r\n"
         "P1=1234563218\r\nP52=1000,00\r\n[PITZa]\r\nP1=1234563218\r\n",
         {}},
        {"advances of the declaration itself",
         Declaration::PIT36,
         "[PIT36a]\r\nP6A=[X]\r\nP43=500\r\nP184=300,00\r\n",
         {}},
    };
    // The rows pin down when a difference counts. 1760,00 against 2060,00 does, and so does 500,00
    // against an attachment that now says 0,00. An empty position, a missing attachment or a PIT/Z
    // beside the PIT/B keeps it quiet. For PIT/D the comparison is with P31 (80,00), though P29
    // equals the amount in the declaration.
    for (const Case& c : cases) {
        openSet(c.kind, c.set);
        // The index follows the declaration kind, so openSet has to run first. The table then
        // gives the first page, whose name is also the section.
        const std::string section(MainPageTable[std::size_t(DeclarationIndex())]);
        // A warning's link names the page on which the field stands, PIT36c for P137, while the
        // value itself is stored in section PIT36a.
        EXPECT_EQ(warningsOf(section), c.expected) << c.name;
    }

    // After the form's own messages, and in "Sprawdź zeznanie" too.
    openSet(Declaration::PIT36,
            "[PIT36a]\r\nP137=1760,00\r\n[PITOa]\r\nP4=1\r\nP15=2060,00\r\nP26=2060,00\r\n");
    const std::optional<ValidationMessages> computed = RecomputeForm("PIT36a");
    ASSERT_TRUE(computed);
    const auto lines = computed->lines();
    // Guards the two reads below: lines[1] exists, and it is not the same line as the last one.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[1].find("Poz.6."), std::string::npos) << "the form's own message first";
    EXPECT_NE(lines.back().find("<link=PIT36c#P137>POKAŻ >>></link>"), std::string::npos);
    const std::string whole = CheckWholeReturn();
    EXPECT_NE(whole.find("Kwota w poz.137 (1760,00) różni się od kwoty z PIT/O poz.26 (2060,00)"),
              std::string::npos);
}

TEST_F(ReturnSessionTest, TheDeclarationCountsItsAttachments) {
    struct Case {
        const char* name;
        Declaration kind;
        std::string set;
        std::vector<std::pair<const char*, const char*>> counts;
    } cases[] = {
        {"joint PIT-36 with every attachment",
         Declaration::PIT36,
         "[PIT36a]\r\nP6B=[X]\r\nP202=7\r\n[PITBa]\r\nP1=1\r\n[PITBa_1]\r\nP1=2\r\n"
         "[PITBa_2]\r\nP1=1\r\n[PITDa]\r\nP1=1\r\n[PITMa]\r\nP1=1\r\n[PITMa_M]\r\n"
         "P1=2\r\n[PITOa]\r\nP4=1\r\n[PITOa_1]\r\nP4=2\r\n[PITXa_M]\r\nP1=2\r\n"
         "[PITZGa]\r\nP1=1\r\n[PIT2Ka]\r\nP1=1\r\n",
         {{"P193", "3"},
          {"P194", "1"},
          {"P195", "1"},
          {"P196", "1"},
          {"P197", "2"},
          {"P198", "0"},
          {"P199", "1"},
          {"P200", "0"},
          {"P201", "1"},
          {"P202", "1"}}},
        {"the spouse's copies count only under joint taxation",
         Declaration::PIT36,
         "[PIT36a]\r\nP6A=[X]\r\n[PITMa_M]\r\nP1=2\r\n[PITXa]\r\nP1=1\r\n",
         {{"P195", "0"}, {"P196", "0"}, {"P198", "1"}, {"P199", "0"}, {"P193", "0"}}},
        {"PIT-37",
         Declaration::PIT37,
         "[PIT37a]\r\nP6A=[X]\r\nP119=1\r\n[PITOa]\r\nP4=1\r\n[PITDa]\r\nP1=1\r\n",
         {{"P116", "1"}, {"P117", "1"}, {"P118", "0"}, {"P119", "1"}}},
        {"PIT-28",
         Declaration::PIT28,
         "[PIT28a]\r\nP130=1\r\n[PIT28Aa]\r\nP1=1\r\n[PIT28Ba]\r\nP1=1\r\n[PIT2Ka]\r\n"
         "P1=1\r\n",
         {{"P124", "1"},
          {"P125", "1"},
          {"P126", "0"},
          {"P127", "0"},
          {"P128", "1"},
          {"P130", "1"}}},
        {"PIT-36L",
         Declaration::PIT36L,
         "[PIT36La]\r\nP6A=[X]\r\n[PITBa]\r\nP1=1\r\n[PITZa]\r\nP1=1\r\n[PITZGa]\r\n"
         "P1=1\r\n[PITZGa_1]\r\nP1=1\r\n",
         {{"P102", "1"},
          {"P103", "0"},
          {"P104", "0"},
          {"P105", "1"},
          {"P106", "2"},
          {"P107", "0"}}},
        {"PIT-38",
         Declaration::PIT38,
         "[PIT38a]\r\nP6A=[X]\r\n[PITXa]\r\nP1=1\r\n[PITZGa]\r\nP1=1\r\n",
         {{"P39", "1"}, {"P40", "1"}, {"P41", "0"}}},
    };
    for (const Case& c : cases) {
        openSet(c.kind, c.set);
        const std::string section(MainPageTable[std::size_t(DeclarationIndex())]);
        // The counts are written to the set by the calculation, so they are read back from there.
        session.recompute(section);
        // Every copy counts: PITBa, PITBa_1 and PITBa_2 make P193 equal to 3. A stored count gives
        // way to the real one, as the 7 in P202 becomes 1. The spouse's PIT/M is counted apart in
        // P196, and is 0 without joint taxation even though its section exists.
        for (const auto& [field, count] : c.counts)
            EXPECT_EQ(key(section.c_str(), field), count) << c.name << ": " << field;
    }
}

TEST_F(ReturnSessionTest, DataAPersonLikelyMistypedIsWarnedOf) {
    struct Case {
        const char* name;
        Declaration kind;
        const char* section;
        const char* field;
        const char* value;
        const char* warning; // the start of the warning's link and heading; none when valid
    } cases[] = {
        {"a valid NIP", Declaration::PIT37, "PIT37a", "P1", "1234563218", nullptr},
        {"a valid NIP with dashes", Declaration::PIT37, "PIT37a", "P1", "123-456-32-18", nullptr},
        {"a wrong check digit", Declaration::PIT37, "PIT37a", "P1", "1234563219",
         "PIT37a#P1: PIT-37, Poz.1. Numer Identyfikacji Podatkowej podatnika NIP „1234563219”"},
        {"too few digits", Declaration::PIT37, "PIT37a", "P1", "12345",
         "PIT37a#P1: PIT-37, Poz.1."},
        {"letters", Declaration::PIT37, "PIT37a", "P1", "123456321A", "PIT37a#P1:"},
        {"the spouse's NIP", Declaration::PIT36, "PITDa", "P2", "7680002467",
         "PITDa#P2: PIT/D, Poz.2. Numer Identyfikacji Podatkowej małżonka"},
        {"the payer's NIP", Declaration::PIT40, "PIT40a", "P1", "5260250274", nullptr},
        {"a wrong payer's NIP", Declaration::PIT40, "PIT40a", "P1", "5260250275",
         "PIT40a#P1: PIT-40, Poz.1. Numer Identyfikacji Podatkowej płatnika"},
        {"a partnership's NIP", Declaration::PIT36L, "PIT36La", "P68", "1111111112",
         "PIT36Lc#P68: PIT-36L, Poz.68. NIP spółki"},
        {"the NIP of a second PIT/O", Declaration::PIT37, "PITOa_1", "P1", "1234563210",
         "PITOa_1#P1: PIT/O, Poz.1."},
        {"a postal code", Declaration::PIT37, "PIT37a", "P19", "00-950", nullptr},
        {"a postal code without a dash", Declaration::PIT37, "PIT37a", "P19", "00950",
         "PIT37a#P19: PIT-37, Poz.19. Kod pocztowy Kod pocztowy „00950” powinien mieć postać "
         "NN-NNN"},
        {"a postal code of the spouse", Declaration::PIT36, "PITDa", "P26", "0-0950", "PITDa#P26:"},
        {"a leap day", Declaration::PIT37, "PIT37a", "P11", "29-02-1972", nullptr},
        {"no leap day", Declaration::PIT37, "PIT37a", "P11", "29-02-1973",
         "PIT37a#P11: PIT-37, Poz.11. Data urodzenia Data „29-02-1973” nie istnieje"},
        {"the 31st of April", Declaration::PIT28, "PIT28a", "P8", "31-04-1970", "PIT28a#P8:"},
        {"a date in another form", Declaration::PIT37, "PIT37a", "P11", "1970-03-05",
         "PIT37a#P11:"},
        {"born too early", Declaration::PIT37, "PIT37a", "P11", "12-03-1875",
         "PIT37a#P11: PIT-37, Poz.11. Data urodzenia Data urodzenia 12-03-1875 jest spoza zakresu "
         "od 01-01-1890 do 31-12-2006."},
        {"born after the tax year", Declaration::PIT37, "PITOa", "P7", "01-01-2007", "PITOa#P7:"},
        {"filled in during the year", Declaration::PIT40, "PIT40a", "P83", "15-02-2007", nullptr},
        {"filled in before the year ended", Declaration::PIT40, "PIT40a", "P83", "15-12-2006",
         "PIT40c#P83: PIT-40, Poz.83. Data wypełnienia Data wypełnienia 15-12-2006 jest spoza "
         "zakresu od 01-01-2007 do 31-12-2012."},
        {"the spouse's PIT/M", Declaration::PIT36, "PITMa_M", "P5", "31-13-1962",
         "PITMa_M#P5: PIT/M małżonek, Poz.5. Data urodzenia"},
    };
    // A NIP ends in a check digit: its first nine digits are multiplied by 6, 5, 7, 2, 3, 4, 5, 6,
    // 7, added up and divided by 11. For 1234563218 the sum is 118, which leaves 8 and matches the
    // last digit; 1234563219 therefore fails.
    for (const Case& c : cases) {
        openSet(c.kind, std::string("[") + c.section + "]\r\n" + c.field + "=" + c.value +
                            "\r\nP4=" + (std::string(c.section).starts_with("PITO") ? "2" : "") +
                            "\r\n");
        const auto warnings = warningsOf(c.section);
        // A row without an expected warning demands that there be none at all, so a valid value
        // may not set off any other rule either.
        if (!c.warning) {
            EXPECT_TRUE(warnings.empty()) << c.name << ": " << ::testing::PrintToString(warnings);
            continue;
        }
        // Exactly one warning is allowed, which also makes the index below valid. Only its
        // beginning is compared, so rows may give as little as the link.
        ASSERT_EQ(warnings.size(), 1u) << c.name << ": " << ::testing::PrintToString(warnings);
        EXPECT_TRUE(warnings[0].starts_with(c.warning)) << c.name << ": " << warnings[0];
    }

    // A rate left empty gives a tax of 0: warned of while there is a base to tax.
    openSet(Declaration::PIT38, "[PIT38a]\r\nP6A=[X]\r\nP19=10000,00\r\n");
    const auto rateMissing = warningsOf("PIT38a");
    // There is a base of 10000,00 and no rate. The one warning sits on the rate, P29, because the
    // tax of 0 comes from there.
    ASSERT_EQ(rateMissing.size(), 1u);
    EXPECT_TRUE(rateMissing[0].starts_with("PIT38b#P29: PIT-38, Poz.29. Stawka podatku Nie "
                                           "wpisano stawki podatku"));
    WriteField("P29", "19", "PIT38a");
    // This call also recalculates the form, and the next line depends on it: 19 percent of
    // 10000,00 is 1900,00 in P30.
    EXPECT_TRUE(warningsOf("PIT38a").empty());
    EXPECT_EQ(key("PIT38a", "P30"), "1900,00");

    // A set stored elsewhere may hold both the difference and the excess of PIT/X.
    WriteField("P35", "100,00", "PIT38a");
    EXPECT_TRUE(warningsOf("PIT38a").empty());
    // P35 alone was accepted just above, so it is the pair that is reported, once and at the first
    // of the two positions. The values go in through WriteField, which skips the rule of a commit
    // that would empty one of them.
    WriteField("P36", "50,00", "PIT38a");
    const auto both = warningsOf("PIT38a");
    ASSERT_EQ(both.size(), 1u);
    EXPECT_TRUE(both[0].starts_with("PIT38b#P35: PIT-38, Poz.35. Różnica między zryczałtowanym "
                                    "podatkiem a podatkiem zapłaconym za granicą Wypełniono "
                                    "poz.35 i poz.36"))
        << both[0];
}

// A set that cannot be read is never taken for an empty one: the commit of an edit and the
// opening of a form fail with the file's name and the reason, and the file stays as it was.
TEST_F(ReturnSessionTest, AnUnreadableSetFailsWithTheReasonAndIsNeverWritten) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> spoil;
        const char* reason;
        bool needsNonRoot; // root reads a file whatever its mode
    } cases[] = {
        {"replaced by a FIFO",
         [](const std::string& p) {
             // Opening a FIFO for reading waits until somebody writes to it, so the kind of file
             // has to be found out before it is read, or the program would hang here.
             std::filesystem::remove(p);
             ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
         },
         "to jest kolejka FIFO, nie zwykły plik", false},
        {"replaced by a folder",
         [](const std::string& p) {
             std::filesystem::remove(p);
             std::filesystem::create_directory(p);
         },
         "to jest folder, nie plik", false},
        {"made write-only", [](const std::string& p) { ASSERT_EQ(::chmod(p.c_str(), 0200), 0); },
         "brak prawa dostępu do pliku", true},
    };
    // Looks at the file from outside, since its content cannot be read any more. The inode shows a
    // replacement by a new file, the mode and the size a change in place. The check inside is
    // EXPECT, as ASSERT cannot be used in a function that returns a value.
    const auto stateOf = [](const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return std::tuple(st.st_ino, st.st_mode, st.st_size);
    };
    for (const Case& c : cases) {
        if (c.needsNonRoot && ::geteuid() == 0)
            continue;
        // The case before may have left a FIFO or a folder under this name, and either would stand
        // in the way of writing an ordinary set file.
        std::filesystem::remove_all(DataSetPath());
        openSet(Declaration::PIT37, "[PIT37a]\r\nP6A=[X]\r\nP9=KOWALSKA\r\n");
        user.pages.clear();
        user.active = nullptr;
        // Opened while the set is still readable, so that there is a page with fields on which the
        // commit can fail.
        session.runFormAction(Form::PIT37);
        PageOnPaper& pit37 = user.page("PIT37a");
        c.spoil(DataSetPath());
        // Taken after the spoiling, since the point is that the session leaves the spoiled file
        // alone.
        const auto before = stateOf(DataSetPath());
        const std::string failure =
            "Nie można odczytać pliku " + DataSetPath() + ": " + c.reason + ".";

        pit37.openEdit = {{"p33", "500,00"}};
        const Outcome commit = session.commitOpenEdit();
        EXPECT_FALSE(commit.done()) << c.name << ": the commit went through";
        // A failed commit adds what became of the change after the reason, so only the beginning
        // is compared; the opening of a form further down gives the reason alone.
        EXPECT_TRUE(commit.why().starts_with(failure)) << c.name << ": " << commit.why();
        EXPECT_EQ(stateOf(DataSetPath()), before) << c.name;

        // Without this the form would still be on screen, and opening it would not show whether a
        // page appears for a set that cannot be read.
        user.pages.clear();
        user.active = nullptr;
        const Outcome opened = session.runFormAction(Form::PIT37);
        EXPECT_FALSE(opened.done()) << c.name << ": the form opened";
        EXPECT_EQ(opened.why(), failure) << c.name;
        EXPECT_EQ(stateOf(DataSetPath()), before) << c.name;
        // No empty form may come up, since filling it in would mean writing over data the user
        // could not see.
        EXPECT_EQ(user.active, nullptr) << c.name;
    }
}

} // namespace

// The rules a commit applies to the field it stores, before the form is computed again.
TEST_F(ReturnSessionTest, ACommitAppliesTheRulesOfTheFieldItStores) {
    struct Case {
        const char* name;
        Declaration kind;
        std::string set;
        const char* page;
        const char* field;
        const char* value;
        std::vector<std::pair<const char*, const char*>> expected;
    } cases[] = {
        {"PIT-38: a gain from abroad makes the loss 0,00",
         Declaration::PIT38,
         "[PIT38a]\r\nP36=500,00\r\n",
         "PIT38b",
         "p35",
         "100",
         {{"p35", "100"}, {"p36", "0,00"}}},
        {"PIT-38: a loss makes the gain from abroad 0,00",
         Declaration::PIT38,
         "[PIT38a]\r\nP35=100,00\r\n",
         "PIT38b",
         "p36",
         "200,50",
         {{"p35", "0,00"}, {"p36", "200,50"}}},
        {"PIT-38: a gain of 0 leaves the loss",
         Declaration::PIT38,
         "[PIT38a]\r\nP36=500,00\r\n",
         "PIT38b",
         "p35",
         "0",
         {{"p35", "0"}, {"p36", "500,00"}}},
        {"PIT-38: another field leaves both",
         Declaration::PIT38,
         "[PIT38a]\r\nP35=100,00\r\nP36=500,00\r\n",
         "PIT38b",
         "p29",
         "10",
         {{"p35", "100,00"}, {"p36", "500,00"}}},
        {"PIT-28: ticking p107b empties p108 to p110",
         Declaration::PIT28,
         "[PIT28a]\r\nP108=300,00\r\nP109=1,00\r\nP110=2,00\r\n",
         "PIT28c",
         "p107b",
         "[X]",
         {{"p108", ""}, {"p109", ""}, {"p110", ""}}},
        {"PIT-28: clearing p107b empties p108 too",
         Declaration::PIT28,
         "[PIT28a]\r\nP107B=[X]\r\nP108=300,00\r\n",
         "PIT28c",
         "p107b",
         "[  ]",
         {{"p108", ""}}},
        {"PIT-28: a click on p107c keeps p108",
         Declaration::PIT28,
         "[PIT28a]\r\nP108=300,00\r\n",
         "PIT28c",
         "p107c",
         "[X]",
         {{"p108", "300,00"}}},
    };
    for (const Case& c : cases) {
        openSet(c.kind, c.set);
        user.pages.clear();
        // The page is built by hand because these fields stand on later pages, PIT38b and PIT28c,
        // while their values are stored in the section of the form's first page.
        user.pages.push_back(
            std::make_unique<PageOnPaper>(FindPage(c.page)->firstPageName(), c.page, user.events));
        PageOnPaper& page = *user.pages.back();
        // The other positions have to show the values of the set before the edit, as they would
        // for a user on that page.
        page.load();
        page.edit(c.field, c.value);
        ASSERT_TRUE(session.commit(page)) << c.name;
        // A gain of 100 turns the loss 500,00 into 0,00, while a gain of 0 leaves it. On PIT-28
        // both ticking and clearing p107b empty p108, but p107c does not. The typed "100" stays as
        // it is, without being given decimals.
        for (const auto& [field, value] : c.expected) {
            // The file and the page are checked separately, because a rule may change a field the
            // user did not touch, and the page has to show that as well.
            EXPECT_EQ(key(page.section().c_str(), FieldKey(field).c_str()), value)
                << c.name << ": " << field;
            EXPECT_EQ(page.fieldText(field), value) << c.name << ": page shows it";
        }
    }
}
