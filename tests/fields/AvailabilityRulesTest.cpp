#include "fields/AvailabilityRules.h"
#include "DataSetFixture.h"

#include <map>

namespace {

class Fields : public FieldAvailability {
public:
    Fields(std::initializer_list<const char*> names) {
        for (const char* name : names)
            available_[name] = true;
    }
    bool hasField(std::string_view field) const override {
        return available_.count(std::string(field)) > 0;
    }
    bool isAvailable(std::string_view field) const override {
        return available_.at(std::string(field));
    }
    void setAvailable(std::string_view field, bool available) override {
        available_.at(std::string(field)) = available;
    }
    void setPlain(std::string_view field, bool plain) override { setAvailable(field, !plain); }
    std::string unavailable() const {
        std::string names;
        for (const auto& [name, available] : available_)
            if (!available)
                names += name + " ";
        return names;
    }

private:
    std::map<std::string, bool> available_;
};

class AvailabilityRulesTest : public DataSetFixture {
protected:
    std::string unavailableAfterRules(const std::string& window, Fields fields) {
        ApplyAvailabilityRules(window, fields);
        return fields.unavailable();
    }
};

TEST_F(AvailabilityRulesTest, SpouseFieldsFollowTheWayOfTaxation) {
    SetDeclarationKind(Declaration::PIT37);
    writeSet("[PIT37a]\r\nP6A=[X]\r\n");
    const Fields page37a = {"p2", "p9", "p21", "p32", "p33"};
    EXPECT_EQ(unavailableAfterRules("PIT37a", page37a), "p2 p21 p32 ");
    writeSet("[PIT37a]\r\nP6B=[X]\r\n");
    EXPECT_EQ(unavailableAfterRules("PIT37a", page37a), "");
    EXPECT_EQ(unavailableAfterRules("PIT37b", page37a), "") << "rules go by the window's name";
    writeSet("[PIT37a]\r\nP6D=[X]\r\n[PITDa]\r\nP1=1\r\n");
    EXPECT_EQ(unavailableAfterRules("PITDa", {"p2", "p16", "p27", "p28", "p53"}),
              "p16 p2 p27 p53 ");
    EXPECT_EQ(unavailableAfterRules("PIT2Ka", {"p2", "p14", "p15", "p26"}), "p15 p2 p26 ");
}

// The declaration's calculation counts the attachments; the spouse's own PIT-2K stays typed.
TEST_F(AvailabilityRulesTest, AttachmentCountsCannotBeTyped) {
    SetDeclarationKind(Declaration::PIT37);
    writeSet("[PIT37a]\r\nP6A=[X]\r\n");
    EXPECT_EQ(unavailableAfterRules("PIT37a", {"p115", "p116", "p117", "p118", "p119"}),
              "p116 p117 p118 ");
    SetDeclarationKind(Declaration::PIT36);
    writeSet("[PIT36a]\r\nP6B=[X]\r\n");
    EXPECT_EQ(unavailableAfterRules("PIT36a", {"p192", "p193", "p202", "p203"}), "p193 p202 ");
}

TEST_F(AvailabilityRulesTest, Pit28ChoiceOfArticle11) {
    SetDeclarationKind(Declaration::PIT28);
    const Fields page = {"p105", "p106", "p108", "p111", "p121", "p122", "p123"};
    struct Case {
        const char* set;
        const char* unavailable;
    } cases[] = {
        {"[PIT28a]\r\nP107A=[X]\r\n", "p105 p106 p108 p111 p121 p123 "},
        {"[PIT28a]\r\nP107B=[X]\r\n", "p105 p106 "},
        {"[PIT28a]\r\nP1=1\r\n", ""},
    };
    for (const auto& c : cases) {
        writeSet(c.set);
        EXPECT_EQ(unavailableAfterRules("PIT28a", page), c.unavailable) << c.set;
    }
}

TEST_F(AvailabilityRulesTest, OnlyTheFirstPitOTakesIdentificationAndSpouseFieldsKeepTheirState) {
    SetDeclarationKind(Declaration::PIT37);
    writeSet("[PIT37a]\r\nP6A=[X]\r\n[PITOa]\r\nP4=1\r\n[PITOa_1]\r\nP4=2\r\n");
    const Fields page = {"p1", "p2", "p5", "p10", "p11", "p21", "p26", "p49"};
    EXPECT_EQ(unavailableAfterRules("PITOa", page), "p10 p2 p49 ");
    EXPECT_EQ(unavailableAfterRules("PITOa_1", page), "p1 p10 p11 p2 p21 p49 p5 ");
    SetDeclarationKind(Declaration::PIT28);
    EXPECT_EQ(unavailableAfterRules("PITOa", page), "p10 p2 p21 p49 ")
        << "no p21 for PIT-28, which counts as individual";
    SetDeclarationKind(Declaration::PIT37);
    writeSet("[PIT37a]\r\nP6C=[X]\r\n[PITOa]\r\nP4=1\r\n");
    EXPECT_EQ(unavailableAfterRules("PITOa", page), "");
}

TEST_F(AvailabilityRulesTest, AttachmentFieldsByTheDeclaration) {
    writeSet("[PITZGa_2]\r\nP1=1\r\n");
    const Fields zg = {"p9", "p26", "p29", "p30", "p31"};
    SetDeclarationKind(Declaration::PIT38);
    EXPECT_EQ(unavailableAfterRules("PITZGa_2", zg), "p26 p30 p31 p9 ");
    SetDeclarationKind(Declaration::PIT36L);
    EXPECT_EQ(unavailableAfterRules("PITZGa_2", zg), "p26 p9 ");
    EXPECT_EQ(unavailableAfterRules("PITZa", {"p6", "p7", "p8", "p15"}), "p15 p6 p7 ");
    SetDeclarationKind(Declaration::PIT36);
    EXPECT_EQ(unavailableAfterRules("PITZa", {"p6", "p7", "p8", "p15"}), "");
}

} // namespace
