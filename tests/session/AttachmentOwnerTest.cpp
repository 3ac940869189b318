/*
 * Checks whose number an attachment's number becomes when the attachment is linked to its
 * declaration. Each case writes a set, calls LinkAttachmentOwner with a number and a scripted
 * answer, and reads the numbers back from the set. The counter in the fixture shows whether the
 * question was put at all, which matters as much as the numbers themselves.
 */
#include "session/AttachmentOwner.h"
#include "DataSetFixture.h"

namespace {

class AttachmentOwnerTest : public DataSetFixture {
protected:
    int asked = 0;
    // The returned function counts its calls in the fixture through the captured this, so it must
    // not outlive the test.
    std::function<int()> answer(int given) {
        return [this, given] {
            ++asked;
            return given;
        };
    }
    // Joins the three numbers so that one string shows them all: "111/555/" means a declaration
    // with both persons named and an attachment without a number.
    std::string numbers(const char* declaration) {
        return ReadField("P1", "", declaration) + "/" + ReadField("P2", "", declaration) + "/" +
               ReadField("P1", "", "PITBa");
    }
};

TEST_F(AttachmentOwnerTest, JointTaxationAsksForWhomWhenTheDeclarationNamesNobody) {
    struct Case {
        const char* declarationFields;
        int answer;
        const char* numbers; // declaration's p1, p2, then the attachment's p1
        int asked;
    } cases[] = {
        {"P6B=[X]\r\n", 2, "/555/555", 1},
        {"P6B=[X]\r\n", 1, "555//555", 1},
        {"P6B=[X]\r\n", -1, "//", 1}, // the box closed: nothing given
        {"P6C=[X]\r\nP1=111\r\n", 0, "111/555/555", 0},
        {"P6C=[X]\r\nP1=555\r\n", 0, "555//", 0},
        {"P6C=[X]\r\nP1=111\r\nP2=222\r\n", 0, "111/222/", 0},
        {"P6A=[X]\r\n", 0, "555//555", 0},
        {"P6A=[X]\r\nP1=111\r\n", 0, "111//", 0},
        {"P1=111\r\n", 0, "111//", 0}, // no way of taxation chosen
    };
    // With P6C and P1=111 there is one free place, so 555 goes to P2 unasked. With 111 and 222
    // both places are taken by others, and 555 is written nowhere.
    for (const auto& c : cases) {
        writeSet(std::string("[MAIN]\r\nPIT=PIT36\r\n[PIT36a]\r\n") + c.declarationFields);
        SetDeclarationKind(Declaration::PIT36);
        // The counter belongs to the fixture and would otherwise add up over the cases.
        asked = 0;
        LinkAttachmentOwner("PITBa", false, "555", answer(c.answer));
        EXPECT_EQ(numbers("PIT36a"), c.numbers) << c.declarationFields << c.answer;
        EXPECT_EQ(asked, c.asked) << c.declarationFields;
    }
}

TEST_F(AttachmentOwnerTest, OtherDeclarationsTakeTheNumberAsTheTaxpayers) {
    writeSet("[MAIN]\r\nPIT=PIT38\r\n[PIT38a]\r\nP4=2006\r\n");
    SetDeclarationKind(Declaration::PIT38);
    LinkAttachmentOwner("PITZGa", true, "777", answer(2));
    EXPECT_EQ(ReadField("P1", "", "PIT38a"), "777");
    EXPECT_EQ(ReadField("P1", "", "PITZGa"), "777");
    EXPECT_TRUE(AttachmentLinked("PITZGa"));
    EXPECT_EQ(asked, 0);

    // P6B would raise the question on PIT-36. The scripted 2 would send the number to the spouse,
    // so 777 in P1 also shows that no answer was used.
    writeSet("[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP6B=[X]\r\n[PITZGa]\r\nP1=9\r\n");
    SetDeclarationKind(Declaration::PIT37);
    LinkAttachmentOwner("PITZGa", true, "777", answer(2)); // PIT/ZG with PIT-37: no question
    EXPECT_EQ(ReadField("P1", "", "PIT37a"), "777");
    EXPECT_EQ(asked, 0);
}

TEST_F(AttachmentOwnerTest, LinkedMeansNamingTaxpayerOrSpouse) {
    writeSet("[MAIN]\r\nPIT=PIT36\r\n[PIT36a]\r\nP1=111\r\nP2=222\r\n[PITBa]\r\nP1=222\r\n"
             "[PITBa_1]\r\nP1=333\r\n[PITBa_2]\r\nP4=X\r\n");
    SetDeclarationKind(Declaration::PIT36);
    // 222 is the declaration's P2, so the spouse's number is enough; 333 matches neither person,
    // and the last copy has no number at all.
    EXPECT_TRUE(AttachmentLinked("PITBa"));
    EXPECT_FALSE(AttachmentLinked("PITBa_1"));
    EXPECT_FALSE(AttachmentLinked("PITBa_2"));
}

} // namespace
