#include "transfers/Identification.h"
#include "DataSetFixture.h"

namespace {

class IdentificationTest : public DataSetFixture {
protected:
    void openSet(Declaration kind, const std::string& bytes) {
        writeSet(*Windows1250::fromUtf8(bytes));
        SetDeclarationKind(kind);
    }
    std::string field(const char* section, const char* key) {
        return ReadField(key, "(brak)", section);
    }
};

TEST_F(IdentificationTest, OpeningAnAttachmentForcesTheDeclarationsDataIntoIt) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP1=111\r\nP9=KOWALSKI\r\nP10=JAN\r\n");
    CopyIdentification(kTheDeclaration, FormIndex(Form::PITD), "", "", true);
    EXPECT_EQ(field("PITDa", "P1"), "111");
    EXPECT_EQ(field("PITDa", "P4"), "KOWALSKI");
    EXPECT_EQ(field("PITDa", "P5"), "JAN");
    EXPECT_EQ(field("PITDa", "P16"), "(brak)") << "no spouse's data for individual taxation";
}

TEST_F(IdentificationTest, SpousesBlocksOfPitDFollowJointTaxation) {
    const std::string set = "[PIT37a]\r\nP1=111\r\nP2=222\r\nP9=KOWALSKI\r\nP21=KOWALSKA\r\n"
                            "P22=ANNA\r\n[PITDa]\r\nP4=STARY\r\n[PIT2Ka]\r\nP3=STARY\r\n";
    openSet(Declaration::PIT37, set + "P6A=[X]\r\n");
    WriteField("P6A", "[X]", "PIT37a");
    PropagateIdentification(FormIndex(Form::PIT37), "");
    EXPECT_EQ(field("PITDa", "P4"), "KOWALSKI");
    EXPECT_EQ(field("PITDa", "P2"), "(brak)");
    EXPECT_EQ(field("PITDa", "P16"), "(brak)");
    EXPECT_EQ(field("PIT2Ka", "P15"), "KOWALSKA") << "PIT-2K takes the spouse's data always";

    openSet(Declaration::PIT37, set);
    WriteField("P6B", "[X]", "PIT37a");
    PropagateIdentification(FormIndex(Form::PIT37), "");
    EXPECT_EQ(field("PITDa", "P2"), "222");
    EXPECT_EQ(field("PITDa", "P16"), "KOWALSKA");
    EXPECT_EQ(field("PITDa", "P17"), "ANNA");
}

TEST_F(IdentificationTest, EditingAnAttachmentChangesTheDeclaration) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP9=KOWALSKI\r\nP6A=[X]\r\n[PITDa]\r\nP4=NOWAK\r\n"
                                "[PITOa]\r\nP1=1\r\nP2=2\r\nP5=X\r\n");
    PropagateIdentification(FormIndex(Form::PITD), "");
    EXPECT_EQ(field("PIT37a", "P9"), "NOWAK");
    EXPECT_EQ(field("PITOa", "P1"), "") << "PITDa has no P1: the empty value goes through";
    EXPECT_EQ(field("PITOa", "P5"), "NOWAK") << "a PIT/O takes its whole part A";
}

TEST_F(IdentificationTest, PitBOfTheSpouseGetsTheSpousesData) {
    openSet(Declaration::PIT36, "[PIT36a]\r\nP1=111\r\nP2=222\r\nP9=KOWALSKI\r\nP10=JAN\r\n"
                                "P11=01-01-1960\r\nP21=KOWALSKA\r\nP22=ANNA\r\nP23=02-02-1962\r\n"
                                "P6B=[X]\r\n[PITBa]\r\nP1=222\r\n[PITBa_1]\r\nP1=111\r\n"
                                "[PITBa_2]\r\nP1=333\r\nP4=OBCY\r\n");
    PropagateIdentification(FormIndex(Form::PIT36), "");
    EXPECT_EQ(field("PITBa", "P4") + field("PITBa", "P5") + field("PITBa", "P6"),
              "KOWALSKAANNA02-02-1962");
    EXPECT_EQ(field("PITBa_1", "P4") + field("PITBa_1", "P5"), "KOWALSKIJAN");
    EXPECT_EQ(field("PITBa_2", "P4"), "OBCY") << "a PIT/B of neither spouse is left alone";
}

TEST_F(IdentificationTest, Pit28KeepsItsCountryOutOfTheOtherForms) {
    openSet(Declaration::PIT28,
            "[PIT28a]\r\nP6=KOWALSKI\r\nP7=JAN\r\nP8=01-01-1960\r\n"
            "P9=POLSKA\r\nP10=MAZOWIECKIE\r\nP18=POCZTA\r\n[PITDa]\r\nP1=x\r\n");
    PropagateIdentification(FormIndex(Form::PIT28), "");
    EXPECT_EQ(field("PITDa", "P7"), "MAZOWIECKIE");
    EXPECT_EQ(field("PITDa", "P15"), "POCZTA");
    for (const char* key :
         {"P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11", "P12", "P13", "P14", "P15"})
        EXPECT_NE(field("PITDa", key), "POLSKA") << key;
}

TEST_F(IdentificationTest, EveryPitOTakesItsPartAButNeverAYear) {
    openSet(Declaration::PIT36, "[PIT36a]\r\nP6B=[X]\r\nP1=111\r\nP2=222\r\n[PITMa]\r\n"
                                "P1=111\r\nP2=2006\r\nP4=JAN\r\n[PITMa_M]\r\nP1=222\r\nP2=2006\r\n["
                                "PITOa]\r\nP1=1\r\nP2=2\r\n"
                                "P4=1\r\n[PITOa_1]\r\nP4=2\r\n");
    PropagateIdentification(FormIndex(Form::PITM), "");
    EXPECT_EQ(field("PITOa", "P1") + "/" + field("PITOa", "P2"), "111/2");
    PropagateIdentification(FormIndex(Form::PITMSpouse), "");
    EXPECT_EQ(field("PITOa_1", "P1") + "/" + field("PITOa_1", "P2"), "111/222");
    PropagateIdentification(FormIndex(Form::PIT36), "");
    EXPECT_EQ(field("PITOa", "P1") + "/" + field("PITOa", "P2") + "/" + field("PITOa", "P4"),
              "111/222/1");
    EXPECT_EQ(field("PITOa", "P6") + "/" + field("PITOa_1", "P6"), "JAN/JAN");
    EXPECT_EQ(field("PITOa_1", "P4"), "2") << "its number stays its own";
}

TEST_F(IdentificationTest, NothingGoesIntoFormsNotYetInTheSetWithoutForce) {
    openSet(Declaration::PIT37, "[PIT37a]\r\nP9=KOWALSKI\r\n");
    PropagateIdentification(FormIndex(Form::PIT37), "");
    EXPECT_FALSE(SectionExists("PITDa"));
    EXPECT_FALSE(SectionExists("PIT2Ka"));
}

} // namespace
