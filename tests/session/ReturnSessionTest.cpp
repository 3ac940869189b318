#include "session/ReturnSession.h"
#include "DataSetFixture.h"
#include "SmallFileSystem.h"
#include "calc/MessageList.h"
#include "fields/PageCatalogue.h"
#include "session/OpenPage.h"
#include "session/ReturnView.h"
#include "store/Store.h"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

// A page window without a window: the fields it shows, saved to and loaded from its section.
class PageOnPaper : public OpenPage {
public:
    PageOnPaper(std::string section, const std::string& page, std::vector<std::string>& events)
        : section_(std::move(section))
        , page_(*FindPage(page))
        , events_(events) {
        for (const auto& [name, kind] : PageFields(page_))
            fields[name] = "";
    }

    std::string section() const override { return section_; }
    const PageInfo& page() const override { return page_; }
    std::string fieldText(std::string_view field) const override {
        const auto found = fields.find(std::string(field));
        return found == fields.end() ? std::string() : found->second;
    }
    void save() override {
        events_.push_back("save " + section_);
        for (const auto& [name, text] : fields)
            WriteField(name, text, section_);
    }
    void load() override {
        events_.push_back("load " + section_);
        for (auto& [name, text] : fields)
            text = ReadField(name, "", section_);
    }
    OpenEdit storeOpenEdit() override {
        if (!openEdit)
            return OpenEdit::None;
        if (refuseEdit)
            return OpenEdit::Refused;
        fields[openEdit->first] = openEdit->second;
        storedEdit = std::exchange(openEdit, std::nullopt);
        return OpenEdit::Stored;
    }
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
    void setAvailable(std::string_view field, bool available) override {
        if (available)
            unavailable.erase(std::string(field));
        else
            unavailable.insert(std::string(field));
    }
    void setPlain(std::string_view field, bool plain) override { setAvailable(field, !plain); }

    std::map<std::string, std::string> fields;
    std::set<std::string> unavailable;
    std::optional<std::pair<std::string, std::string>> openEdit; // field, text typed
    std::optional<std::pair<std::string, std::string>> storedEdit;
    bool refuseEdit = false;

private:
    std::string section_;
    const PageInfo& page_;
    std::vector<std::string>& events_;
};

// The user, answering from a script; every page shown becomes the active one.
class ScriptedUser : public ReturnView {
public:
    std::vector<OpenPage*> openPages() override {
        std::vector<OpenPage*> open;
        for (auto& page : pages)
            open.push_back(page.get());
        return open;
    }
    OpenPage* activePage() override { return active; }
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
    void chooseInstance(const std::string&, const std::vector<std::string>& instances,
                        const std::vector<std::string>& keys, const std::string& format) override {
        chosenFrom = instances;
        listKeys = keys;
        listFormat = format;
    }
    void refresh() override { events.push_back("refresh"); }

    PageOnPaper& page(const std::string& section) {
        for (auto& page : pages)
            if (page->section() == section)
                return *page;
        throw std::runtime_error("no page " + section);
    }

    std::vector<std::unique_ptr<PageOnPaper>> pages;
    PageOnPaper* active = nullptr;
    std::deque<int> answers;
    std::vector<std::string> questions;
    std::vector<int> defaults;
    std::vector<std::string> notices;
    std::vector<std::string> events;
    std::vector<std::string> chosenFrom;
    std::vector<std::string> listKeys;
    std::string listFormat;
};

class ReturnSessionTest : public DataSetFixture {
protected:
    void openSet(Declaration kind, const std::string& bytes) {
        writeSet(*Windows1250::fromUtf8("[MAIN]\r\nPIT=" + std::string(DeclarationText(kind)) +
                                        "\r\n" + bytes));
        SetDeclarationKind(kind);
    }
    std::string key(const char* section, const char* name) {
        return Store::instance().readKey(DataSetPath(), section, name, "(brak)");
    }

    ScriptedUser user;
    ReturnSession session{user};
};

TEST_F(ReturnSessionTest, ACommitSavesRecomputesCopiesRefreshesAndLoadsInThatOrder) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6A=[X]\r\n[PITDa]\r\nP1=\r\n");
    session.runFormAction(Form::PITD);
    session.runFormAction(Form::PIT37);
    PageOnPaper& pit37 = user.page("PIT37a");
    user.events.clear();
    pit37.fields["p1"] = "1111111111";
    pit37.fields["p9"] = "KOWALSKI";
    pit37.fields["p33"] = "1000,00";
    session.commit(pit37);
    EXPECT_EQ(user.events, (std::vector<std::string>{"save PIT37a", "load PITDa", "load PIT37a",
                                                     "refresh", "load PIT37a"}));
    EXPECT_EQ(key("PIT37a", "P35"), "1000,00") << "recomputed";
    EXPECT_EQ(key("PITDa", "P1"), "1111111111") << "identification copied";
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
        user.pages.clear();
        session.runFormAction(c.edited);
        PageOnPaper* page = user.active;
        ASSERT_TRUE(page) << c.name;
        page->fields[c.field] = c.value;
        session.commit(*page);
        for (const auto& [section, field, value] : c.expected)
            EXPECT_EQ(key(section, field), value) << c.name << ": " << section << "#" << field;
    }
}

TEST_F(ReturnSessionTest, ALinkedPitBGivesTheSpousesNumberToTheDeclaration) {
    openSet(Declaration::PIT36, "[PIT36a]\r\nP6B=[X]\r\n");
    session.runFormAction(Form::PITB);
    PageOnPaper& pitB = user.page("PITBa");
    pitB.fields["p1"] = "2222222222";
    user.answers = {2}; // "małżonek"
    session.commit(pitB);
    ASSERT_EQ(user.questions.size(), 1u);
    EXPECT_EQ(user.questions[0], "Dla kogo wystawiany jest formularz?");
    EXPECT_EQ(key("PIT36a", "P2"), "2222222222");
    EXPECT_EQ(key("PIT36a", "P1"), "(brak)");
}

TEST_F(ReturnSessionTest, OpeningAFormCreatesLoadsOrLetsTheUserPick) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6B=[X]\r\nP1=111\r\nP2=222\r\nP9=KOWALSKI\r\n");

    session.runFormAction(Form::PITO); // none yet: the first one, numbered 1
    EXPECT_EQ(user.active->section(), "PITOa");
    EXPECT_EQ(key("PITOa", "P4"), "1");
    EXPECT_EQ(key("PITOa", "P1"), "111");

    user.answers = {1}; // "Nowy"
    session.runFormAction(Form::PITO);
    EXPECT_EQ(user.questions.back(),
              "Dla bieżącego zeznania wypełniono już załącznik PIT/O.\r\nAby otworzyć "
              "wypełniony załącznik PIT/O wybierz Wczytaj.\r\nAby wypełnić kolejny załącznik "
              "PIT/O wybierz Nowy.");
    EXPECT_EQ(user.active->section(), "PITOa_1");
    EXPECT_EQ(key("PITOa_1", "P4"), "2");
    EXPECT_EQ(key("PITOa_1", "P1"), "111");
    EXPECT_EQ(key("PITOa_1", "P2"), "222");

    user.answers = {2}; // "Wczytaj" with two saved: the list of saved documents
    session.runFormAction(Form::PITO);
    EXPECT_EQ(user.chosenFrom, (std::vector<std::string>{"PITOa", "PITOa_1"}));
    EXPECT_EQ(user.listKeys, (std::vector<std::string>{"P4", "P5", "P6"}));
    EXPECT_EQ(user.listFormat, "załącznik nr %s %s, %s");

    const std::size_t shown = user.pages.size();
    user.answers = {3}; // "Anuluj"
    session.runFormAction(Form::PITO);
    EXPECT_EQ(user.pages.size(), shown);

    session.runFormAction(Form::PIT37); // not a form of several copies: loaded without a word
    const std::size_t asked = user.questions.size();
    session.runFormAction(Form::PIT37);
    EXPECT_EQ(user.questions.size(), asked);
    EXPECT_EQ(user.active->section(), "PIT37a");
}

TEST_F(ReturnSessionTest, OnlyTheHighestPitOMayBeDeleted) {
    openSet(Declaration::PIT37, "[PITOa]\r\nP4=1\r\n[PITOa_1]\r\nP4=2\r\n[PITOa_2]\r\nP4=3\r\n");
    user.showInstance("PITOa", "PITOa_1");
    EXPECT_FALSE(session.deleteInstance(user.page("PITOa_1")));
    ASSERT_EQ(user.notices.size(), 1u);
    EXPECT_NE(user.notices[0].find("luki w numeracji"), std::string::npos);
    EXPECT_TRUE(user.questions.empty());

    user.showInstance("PITOa", "PITOa_2");
    user.answers = {2}; // "&NIE"
    EXPECT_FALSE(session.deleteInstance(user.page("PITOa_2")));
    EXPECT_EQ(user.defaults.back(), 2) << "&NIE is the default of a deletion";
    EXPECT_TRUE(Store::instance().sectionExists(DataSetPath(), "PITOa_2"));
    user.answers = {}; // closed without an answer
    EXPECT_FALSE(session.deleteInstance(user.page("PITOa_2")));
    user.answers = {1};
    EXPECT_TRUE(session.deleteInstance(user.page("PITOa_2")));
    EXPECT_FALSE(Store::instance().sectionExists(DataSetPath(), "PITOa_2"));
}

TEST_F(ReturnSessionTest, ThePitZQuestionClosedWithoutAnAnswerOpensNothing) {
    openSet(Declaration::PIT36, "[PIT36a]\r\nP6A=[X]\r\n");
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
    pit37.refuseEdit = true;
    EXPECT_FALSE(session.commitOpenEdit()) << "a refused text keeps the user in this set";

    pit37.refuseEdit = false;
    EXPECT_TRUE(session.commitOpenEdit());
    EXPECT_EQ(key("PIT37a", "P7"), "US KRAKÓW");
    EXPECT_TRUE(session.commitOpenEdit()) << "nothing left open";

    const std::string oldSet = DataSetPath();
    const std::string oldBytes = ReadBytes(oldSet);
    CurrentSetFile = "2.ip6";
    writeSet("[MAIN]\r\nPIT=PIT37\r\n");
    user.pages.clear();
    user.active = nullptr;
    EXPECT_TRUE(session.commitOpenEdit());
    EXPECT_EQ(ReadBytes(DataSetPath()), "[MAIN]\r\nPIT=PIT37\r\n");
    EXPECT_EQ(ReadBytes(oldSet), oldBytes);
}

TEST_F(ReturnSessionTest, TheWholeReturnCheckStoresTheOpenEditFirst) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP6A=[X]\r\nP8A=[X]\r\n");
    session.runFormAction(Form::PIT37);
    user.page("PIT37a").openEdit = {{"p33", "500,00"}};
    std::string text;
    ASSERT_TRUE(session.checkWholeReturn(text));
    EXPECT_EQ(key("PIT37a", "P33"), "500,00");
    EXPECT_EQ(key("PIT37a", "P35"), "500,00");
    user.page("PIT37a").openEdit = {{"p33", "12%"}};
    user.page("PIT37a").refuseEdit = true;
    EXPECT_FALSE(session.checkWholeReturn(text));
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
    const std::string before = "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP6A=[X]\r\nP8A=[X]\r\n"
                               "P33=100,00\r\nP35=100,00\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallFileSystem folder(SaveFolder());
        if (c.problem == Problem::ReadOnlyFolder && !folder.canMakeReadOnly())
            GTEST_SKIP() << "root writes into any folder but a read-only file system, and "
                            "mounting one was not allowed here";
        if (c.problem == Problem::FullDisk && !folder.canFill())
            GTEST_SKIP() << "a full disk needs a small file system of its own, which only root "
                            "may mount";
        writeSet(before);
        SetDeclarationKind(Declaration::PIT37);
        user.pages.clear();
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
        const std::string path = std::filesystem::absolute(DataSetPath()).lexically_normal();
        EXPECT_EQ(failed.why().substr(0, failed.why().find('\n')),
                  "Nie można zapisać pliku " + path + ": " + c.why + ".");
        EXPECT_NE(failed.why().find("Zmiana nie została zapisana"), std::string::npos);
        EXPECT_EQ(ReadBytes(DataSetPath()), before);
        EXPECT_EQ(pit37.fields["p33"], "100,00") << "the page shows the file";
        ASSERT_TRUE(pit37.openEdit);
        EXPECT_EQ(*pit37.openEdit, (std::pair<std::string, std::string>{"p33", "2500,00"}));
        EXPECT_EQ(key("PIT37a", "P33"), "100,00") << "memory reads as the file";
        EXPECT_EQ(key("PIT37a", "P35"), "100,00");

        EXPECT_FALSE(session.commitOpenEdit()) << "closing the page must not drop the text";
        user.active = nullptr; // nor closing the program from another window
        EXPECT_FALSE(session.commitOpenEdit());
        user.active = &pit37;
        EXPECT_EQ(ReadBytes(DataSetPath()), before);
        ASSERT_TRUE(pit37.openEdit);

        ::chmod(DataSetPath().c_str(), 0644);
        folder.empty();
        ASSERT_TRUE(folder.makeWritable());
        EXPECT_TRUE(session.commitOpenEdit()) << "once the file takes it, the same text is saved";
        EXPECT_FALSE(pit37.openEdit);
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
    pit37.fields["p6a"] = "[  ]";
    pit37.fields["p6b"] = "[X]";
    const Outcome failed = session.commit(pit37);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.why().find("Wpisany tekst"), std::string::npos) << "no edit to keep";
    EXPECT_EQ(pit37.fields["p6a"], "[X]");
    EXPECT_EQ(pit37.fields["p6b"], "");
    EXPECT_EQ(ReadBytes(DataSetPath()), before);
}

} // namespace
