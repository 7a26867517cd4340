// The handler table gathered from the game's files, held against the list of
// handlers the game must have: every refno served once, by the procedure
// named for it; every place served but those without code of their own, and
// every place served described.
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "handlers.h"
#include "harness.h"
#include "texttables.h"

namespace {

// Pairs a refno with the procedure that must serve it. The lists are plain arrays of these, so
// std::size can count them and listed() can take any of them. Their order carries no meaning,
// since each lookup scans from the front, but a refno may stand only once across all three lists.
struct Expected {
    int refno;
    // A string literal. listed() copies it into a std::string, so names are compared by their
    // characters and not by address.
    const char* name;
};

// The six objects with code of their own.
constexpr Expected OBJECTS[] = {
    {13, "p677"}, {16, "p390"}, {76, "p171"}, {120, "p901"}, {121, "p633"}, {151, "p661"},
};

// The 175 words with code of their own.
constexpr Expected WORDS[] = {
    {705, "p946"}, {706, "p942"}, {707, "p847"}, {708, "p785"}, {709, "p739"}, {710, "p683"}, {711, 
    "p669"}, {712, "p624"}, {713, "p591"}, {714, "p519"}, {715, "p518"}, {716, "p330"}, {717, 
    "p328"}, {718, "p307"}, {719, "p300"}, {720, "p63"}, {721, "p47"}, {724, "p23"}, {725, "p742"}, 
    {726, "p715"}, {727, "p712"}, {728, "p153"}, {729, "p787"}, {730, "p745"}, {731, "p525"}, {732, 
    "p527"}, {733, "p752"}, {734, "p548"}, {735, "p714"}, {736, "p930"}, {737, "p355"}, {738, 
    "p871"}, {739, "p705"}, {740, "p164"}, {745, "p617"}, {746, "p622"}, {747, "p251"}, {748, 
    "p793"}, {749, "p788"}, {750, "p794"}, {751, "p919"}, {752, "p623"}, {754, "p877"}, {755, 
    "p225"}, {757, "p472"}, {758, "p654"}, {759, "p391"}, {761, "p38"}, {762, "p507"}, {763, 
    "p162"}, {765, "p365"}, {766, "p229"}, {767, "p638"}, {768, "p873"}, {769, "p141"}, {771, 
    "p911"}, {772, "p707"}, {773, "p535"}, {774, "p866"}, {775, "p894"}, {776, "p172"}, {777, 
    "p636"}, {778, "p631"}, {779, "p531"}, {780, "p294"}, {781, "p906"}, {782, "p673"}, {783, 
    "p512"}, {784, "p407"}, {785, "p511"}, {786, "p64"}, {787, "p688"}, {788, "p258"}, {789, 
    "p128"}, {790, "p227"}, {791, "p777"}, {792, "p733"}, {793, "p836"}, {794, "p317"}, {795, 
    "p301"}, {796, "p308"}, {797, "p530"}, {798, "p701"}, {799, "p708"}, {800, "p72"}, {801, 
    "p719"}, {802, "p324"}, {803, "p746"}, {804, "p261"}, {805, "p384"}, {806, "p325"}, {807, 
    "p691"}, {808, "p692"}, {809, "p630"}, {810, "p216"}, {811, "p273"}, {812, "p927"}, {813, 
    "p829"}, {814, "p798"}, {815, "p132"}, {816, "p881"}, {817, "p78"}, {819, "p592"}, {821, 
    "p484"}, {822, "p274"}, {823, "p695"}, {824, "p832"}, {825, "p616"}, {826, "p885"}, {827, 
    "p406"}, {828, "p409"}, {829, "p593"}, {830, "p704"}, {831, "p764"}, {832, "p399"}, {833, 
    "p356"}, {834, "p215"}, {835, "p541"}, {836, "p481"}, {837, "p822"}, {838, "p939"}, {839, 
    "p779"}, {840, "p748"}, {841, "p821"}, {842, "p408"}, {843, "p757"}, {844, "p485"}, {845, 
    "p747"}, {846, "p271"}, {847, "p61"}, {848, "p139"}, {852, "p879"}, {853, "p706"}, {854, 
    "p753"}, {855, "p893"}, {856, "p944"}, {857, "p613"}, {858, "p551"}, {859, "p828"}, {860, 
    "p354"}, {861, "p900"}, {862, "p214"}, {863, "p730"}, {864, "p874"}, {865, "p124"}, {866, 
    "p249"}, {867, "p270"}, {868, "p693"}, {869, "p34"}, {870, "p509"}, {871, "p834"}, {872, 
    "p686"}, {873, "p689"}, {874, "p520"}, {875, "p156"}, {876, "p635"}, {877, "p608"}, {878, 
    "p60"}, {879, "p161"}, {880, "p833"}, {881, "p292"}, {883, "p213"}, {884, "p849"}, {885, 
    "p293"}, {889, "p108"}, {894, "p332"}, {900, "p160"}, {923, "p58"}, {930, "p886"}, {931, 
    "p627"}, {937, "p603"}, {938, "p825"}, {947, "p682"}, {948, "p684"}, {1129, "p471"}, 
};

// Every place with code of its own, with the procedure named for it; the
// places without code are below.
constexpr Expected PLACES[] = {
    {195, "p726"}, {199, "p816"}, {200, "p77"},
    {204, "p473"}, {205, "p150"}, {206, "p183"}, {207, "p86"}, {208, "p59"}, {209, "p672"},
    {210, "p604"}, {211, "p253"}, {212, "p921"}, {213, "p629"}, {214, "p607"}, {215, "p924"},
    {217, "p255"}, {218, "p923"}, {219, "p544"}, {220, "p792"}, {221, "p925"}, {222, "p943"},
    {223, "p506"}, {224, "p257"},
    {216, "p256"}, {257, "p217"}, {258, "p76"}, {259, "p815"}, {260, "p244"}, {261, "p151"},
    {266, "p56"}, {267, "p824"}, {268, "p778"}, {269, "p761"}, {270, "p762"}, {271, "p508"},
    {272, "p543"}, {273, "p181"}, {274, "p758"}, {275, "p933"}, {276, "p851"}, {277, "p827"},
    {278, "p182"}, {584, "p882"},
    {283, "p118"}, {302, "p628"}, {387, "p68"}, {388, "p70"}, {427, "p69"}, {432, "p30"},
    {452, "p694"}, {477, "p862"}, {545, "p133"}, {591, "p802"}, {592, "p801"},
    // The ring round the Waymeet, and where the player waits before play.
    {196, "p403"}, {201, "p880"}, {202, "p781"}, {203, "p187"}, {701, "p532"},
    // The moor's edge and the Sky Road.
    {197, "p699"}, {198, "p700"}, {518, "p269"}, {538, "p664"}, {539, "p620"}, {540, "p252"},
    {541, "p790"}, {586, "p17"},
    // The Whinmoor and its lost hub.
    {519, "p333"}, {520, "p344"}, {521, "p346"}, {522, "p347"}, {523, "p348"}, {524, "p349"},
    {525, "p350"}, {526, "p351"}, {527, "p334"}, {528, "p335"}, {529, "p336"}, {530, "p337"},
    {531, "p338"}, {532, "p339"}, {533, "p340"}, {534, "p341"}, {535, "p342"}, {536, "p343"},
    {537, "p345"}, {544, "p175"},
    // The Moor Gate.
    {542, "p178"}, {543, "p179"}, {546, "p772"},
    // The final places.
    {447, "p709"}, {448, "p819"}, {449, "p62"}, {450, "p176"}, {585, "p177"}, {671, "p941"},
    // The Weather Cave and the Drift.
    {318, "p43"}, {587, "p621"}, {588, "p254"}, {589, "p791"}, {590, "p922"}, {593, "p799"},
    // The border strip.
    {623, "p134"}, {620, "p749"}, {621, "p750"}, {622, "p751"}, {624, "p135"}, {625, "p136"},
    {618, "p722"}, {626, "p137"}, {627, "p44"},
    // The cells of the Drift and the places off them.
    {594, "p189"}, {595, "p200"}, {596, "p204"}, {597, "p205"}, {598, "p206"}, {599, "p207"},
    {600, "p208"}, {601, "p209"}, {602, "p210"}, {603, "p190"}, {604, "p191"}, {606, "p192"},
    {607, "p193"}, {608, "p194"}, {609, "p195"}, {610, "p196"}, {611, "p197"}, {612, "p198"},
    {613, "p199"}, {614, "p201"}, {615, "p202"}, {616, "p203"}, {617, "p211"},
    {605, "p728"}, {675, "p655"}, {676, "p656"}, {619, "p723"},
    // The Salt Pans.
    {628, "p109"}, {629, "p110"}, {630, "p111"}, {632, "p112"}, {631, "p113"}, {633, "p114"},
    {634, "p115"}, {635, "p721"}, {636, "p725"}, {637, "p117"}, {638, "p116"}, {672, "p483"},
    // The Honeycomb.
    {226, "p920"}, {227, "p554"}, {228, "p555"}, {229, "p556"}, {230, "p557"}, {231, "p561"},
    {232, "p562"}, {233, "p563"}, {234, "p564"}, {235, "p565"}, {236, "p567"}, {237, "p570"},
    {238, "p573"}, {239, "p574"}, {240, "p577"}, {241, "p558"}, {242, "p566"}, {243, "p571"},
    {244, "p559"}, {245, "p569"}, {246, "p575"}, {247, "p576"}, {248, "p560"}, {249, "p568"},
    {250, "p572"}, {251, "p553"}, {252, "p578"}, {253, "p537"}, {254, "p538"}, {255, "p163"},
    {256, "p180"},
    // The Narrows.
    {279, "p610"}, {280, "p480"}, {281, "p382"}, {282, "p470"}, {284, "p786"}, {285, "p653"},
    {286, "p25"}, {287, "p681"}, {288, "p174"}, {289, "p605"}, {290, "p29"}, {291, "p773"},
    {292, "p696"}, {293, "p167"}, {294, "p27"},
    // The Sumps.
    {225, "p926"}, {295, "p937"}, {296, "p601"}, {297, "p856"}, {298, "p710"}, {299, "p711"},
    {300, "p732"}, {301, "p40"},
    // The River Crossing.
    {303, "p818"}, {304, "p611"}, {305, "p782"}, {306, "p759"}, {307, "p760"}, {308, "p155"},
    {309, "p352"}, {310, "p899"}, {311, "p74"}, {358, "p71"}, {359, "p533"}, {360, "p42"},
    {361, "p55"},
    // The Spindle.
    {362, "p579"}, {363, "p580"}, {364, "p581"}, {365, "p582"}, {366, "p583"}, {367, "p584"},
    {368, "p585"}, {369, "p586"}, {370, "p587"}, {371, "p588"}, {372, "p589"}, {373, "p590"},
    // The twin drops and the Murkling Halls.
    {465, "p107"}, {466, "p106"}, {467, "p857"}, {468, "p860"}, {469, "p859"}, {470, "p523"},
    {471, "p864"}, {472, "p863"}, {478, "p861"}, {479, "p248"}, {475, "p731"}, {473, "p811"},
    {474, "p774"}, {476, "p775"},
    // The Sluices.
    {480, "p865"}, {481, "p657"}, {482, "p358"}, {483, "p359"}, {484, "p357"}, {485, "p363"},
    {486, "p360"}, {487, "p361"}, {488, "p242"}, {489, "p918"}, {490, "p165"}, {491, "p855"},
    {492, "p35"}, {493, "p618"}, {494, "p186"}, {495, "p662"},
    // The Brewhouse.
    {496, "p875"}, {497, "p887"}, {498, "p546"}, {499, "p67"}, {500, "p668"}, {501, "p478"},
    {502, "p755"}, {503, "p168"}, {504, "p169"}, {505, "p766"}, {506, "p767"}, {507, "p768"},
    {508, "p769"}, {509, "p770"}, {510, "p813"}, {511, "p812"}, {512, "p41"}, {513, "p545"},
    {514, "p524"}, {515, "p823"}, {516, "p173"}, {517, "p826"},
    // The Side Galleries.
    {374, "p740"}, {375, "p606"}, {376, "p119"}, {583, "p482"}, {378, "p934"}, {379, "p932"},
    {380, "p853"}, {381, "p219"}, {382, "p166"}, {383, "p797"}, {384, "p486"}, {385, "p389"},
    {386, "p521"},
    // The Warrens.
    {389, "p411"}, {390, "p780"}, {391, "p412"}, {392, "p425"}, {393, "p426"}, {394, "p438"},
    {395, "p439"}, {396, "p441"}, {397, "p442"}, {398, "p443"}, {399, "p444"}, {400, "p445"},
    {401, "p446"}, {402, "p447"}, {403, "p413"}, {404, "p414"}, {405, "p415"}, {406, "p416"},
    {407, "p417"}, {408, "p418"}, {409, "p419"}, {410, "p420"}, {411, "p421"}, {412, "p422"},
    {413, "p423"}, {414, "p424"}, {415, "p427"}, {416, "p428"}, {417, "p429"}, {418, "p430"},
    {419, "p431"}, {420, "p432"}, {421, "p433"}, {422, "p434"}, {423, "p435"}, {424, "p436"},
    {425, "p437"}, {426, "p440"}, {428, "p157"}, {429, "p158"}, {430, "p159"}, {431, "p783"},
    // The Black Mere.
    {433, "p31"}, {434, "p32"}, {435, "p505"}, {436, "p477"}, {437, "p353"}, {438, "p727"},
    {439, "p48"}, {440, "p741"}, {441, "p931"}, {442, "p49"}, {443, "p52"}, {444, "p53"},
    {445, "p526"}, {446, "p54"},
    // The Deep Passages.
    {312, "p295"}, {313, "p79"}, {314, "p674"}, {315, "p675"}, {316, "p676"}, {319, "p869"},
    {320, "p870"}, {321, "p130"}, {322, "p666"}, {323, "p615"}, {324, "p619"}, {325, "p46"},
    {326, "p789"}, {327, "p637"}, {328, "p806"}, {329, "p810"}, {330, "p299"}, {331, "p296"},
    {332, "p103"}, {352, "p36"}, {353, "p37"}, {354, "p540"}, {355, "p393"}, {356, "p28"},
    {357, "p867"}, {377, "p665"}, {451, "p680"},
    // The Turning Galleries.
    {333, "p713"}, {334, "p104"}, {335, "p101"}, {336, "p93"}, {337, "p94"}, {338, "p95"},
    {339, "p96"}, {340, "p97"}, {341, "p98"}, {342, "p99"}, {343, "p100"}, {344, "p87"},
    {345, "p88"}, {346, "p89"}, {347, "p90"}, {348, "p91"}, {349, "p92"}, {350, "p102"},
    {351, "p612"},
    // The Chutes.
    {262, "p123"}, {263, "p51"}, {264, "p889"}, {453, "p241"}, {454, "p912"}, {455, "p913"},
    {456, "p914"}, {457, "p915"}, {458, "p916"}, {459, "p917"}, {460, "p45"}, {461, "p170"},
    {462, "p120"}, {463, "p121"}, {464, "p395"},
    // The Long Stair.
    {571, "p720"}, {572, "p57"}, {573, "p85"}, {574, "p84"}, {575, "p905"}, {576, "p594"},
    {577, "p595"}, {578, "p598"}, {579, "p596"}, {580, "p597"}, {581, "p599"}, {582, "p600"},
    {639, "p807"}, {640, "p804"}, {641, "p19"},
    // The Ring of Stones.
    {547, "p488"}, {548, "p502"}, {549, "p501"}, {550, "p503"}, {551, "p504"}, {552, "p500"},
    {553, "p498"}, {554, "p499"},
    // The Cliff Steps.
    {642, "p9"}, {643, "p10"}, {644, "p11"}, {645, "p12"}, {646, "p13"}, {647, "p14"},
    {648, "p15"}, {649, "p16"}, {650, "p18"},
    // The Stonefold.
    {555, "p489"}, {556, "p490"}, {557, "p491"}, {558, "p492"}, {559, "p493"}, {560, "p494"},
    {561, "p83"}, {562, "p495"}, {563, "p496"}, {564, "p497"}, {565, "p830"}, {566, "p81"},
    {567, "p82"}, {568, "p66"}, {569, "p890"}, {570, "p891"},
    // The Ropewalks and the book of riddles.
    {651, "p449"}, {652, "p450"}, {653, "p451"}, {654, "p452"}, {655, "p453"}, {656, "p454"},
    {657, "p455"}, {658, "p456"}, {659, "p457"}, {660, "p458"}, {661, "p459"}, {662, "p460"},
    {663, "p461"}, {664, "p462"}, {665, "p463"}, {666, "p464"}, {667, "p465"}, {668, "p468"},
    {669, "p469"}, {670, "p466"},
    // The holding place.
    {700, "p402"},
};

// The places that have no code of their own: the refnos the world leaves
// empty (265, 317, 677..699), the Tumble, which is only a word for a way, the
// second overlook, which the final places only mark as visited, and where
// lost and carried things are.
constexpr Span WITHOUT_CODE[] = {
    {265, 265}, {317, 317}, {TUMBLE, OVERLOOK_2}, {677, 699}, {LIMBO, CARRIED},
};

// Both ends of a span belong to it: {265, 265} covers exactly one place, and {677, 699} covers 677
// and 699 themselves. A span built from two names also covers every refno between them, so a place
// added between such a pair counts as having no code.
bool place_without_handler(int p)
{
    for (const Span& s : WITHOUT_CODE)
        if (p >= s.first && p <= s.last)
            return true;
    return false;
}

// Every refno the game serves, with the procedure's name; refnos served
// more than once go to twice.
std::map<int, std::string> served(std::set<int>& twice)
{
    // Builds the map from refno to name, and adds to twice without clearing it, so a caller passes
    // in an empty set. A refno served three times still stands in twice only once.
    std::map<int, std::string> names;
    for (const Handler& h : written_handlers()) {
        // This test has to come before the assignment below. The assignment puts the refno into
        // the map, so counting afterwards would report every handler as a repeat.
        if (names.count(h.refno))
            twice.insert(h.refno);
        // On a repeat the later name replaces the earlier one, so a name check that follows sees
        // only the last handler gathered for that refno. The repeat itself is known only through
        // twice.
        names[h.refno] = h.name;
    }
    return names;
}

// The name the game must have at refno, or "" where none is listed.
template <std::size_t N>
std::string listed(const Expected (&list)[N], int refno)
{
    // A linear search that returns at the first match: listed(OBJECTS, 13) gives "p677", while 14
    // matches nothing and falls through to the end. N is deduced from the argument, so this works
    // on a real array and not on a pointer to one.
    for (const Expected& e : list)
        if (e.refno == refno)
            return e.name;
    return "";
}

} // namespace

// Checks the lists themselves, since the other tests take them as the measure of the game. The
// totals for objects and words are fixed here, so adding or removing a word with code means
// changing both the list and the 175. PLACES has no fixed total; its completeness is checked place
// by place in EveryPlaceHasItsHandlerOrIsOneWithoutCode.
TEST(HandlerTable, TheListsHoldSixObjectsAnd175Words)
{
    EXPECT_EQ(std::size(OBJECTS), 6u);
    EXPECT_EQ(std::size(WORDS), 175u);
    // One set takes the refnos of all three lists and drops duplicates. It therefore catches a
    // refno repeated within a list as well as one that stands in two lists.
    std::set<int> refnos;
    for (const Expected& e : OBJECTS)
        refnos.insert(e.refno);
    for (const Expected& e : WORDS)
        refnos.insert(e.refno);
    for (const Expected& e : PLACES) {
        // A place must not be both listed with a procedure and covered by a span without code.
        // Together with the test that each place has at least one of the two, this makes it
        // exactly one.
        EXPECT_FALSE(place_without_handler(e.refno)) << "place " << e.refno;
        refnos.insert(e.refno);
    }
    // The sizes agree only when nothing was dropped as a duplicate. If one place were entered
    // twice, the set would come out one smaller than the sum. The failure gives the two totals but
    // not the refno at fault.
    EXPECT_EQ(refnos.size(), std::size(OBJECTS) + std::size(WORDS) + std::size(PLACES));
}

// Goes from the table of written handlers to the lists: whatever is served must be listed, under
// the same name. A listed refno that nobody serves goes unnoticed here and is caught by
// EveryListedHandlerIsWritten.
TEST(HandlerTable, EveryRefnoIsServedOnceByItsProcedure)
{
    std::set<int> twice;
    // This call fills twice as well as returning the names, so it must come before the loop over
    // twice, which would otherwise find an empty set and report nothing.
    const std::map<int, std::string> names = served(twice);
    // ADD_FAILURE does not end the test, so every repeated refno is reported in one run and the
    // names are still compared afterwards.
    for (int refno : twice)
        ADD_FAILURE() << "refno " << refno << " is served twice";
    for (const auto& [refno, name] : names) {
        // The kind of the refno picks the list to search. A handler at object 13, for example,
        // must be named p677, and a refno of the right kind that its list lacks fails the
        // comparison as well.
        if (is_object(refno)) {
            EXPECT_EQ(listed(OBJECTS, refno), name) << "object " << refno;
        } else if (is_word(refno)) {
            EXPECT_EQ(listed(WORDS, refno), name) << "word " << refno;
        } else if (is_place(refno)) {
            // A handler on a place covered by a span fails here with a message that says why. It
            // fails the next check too, because no such place may stand in PLACES.
            EXPECT_FALSE(place_without_handler(refno)) << "place " << refno << " has no code";
            EXPECT_EQ(listed(PLACES, refno), name) << "place " << refno;
        } else {
            // A refno that is neither object, word nor place belongs to no list, so there is no
            // name to hold it against and it fails outright.
            ADD_FAILURE() << "refno " << refno << " cannot have a handler";
        }
    }
}

// Looks at procs, the table that install_handlers fills, where the other tests look at the
// gathered handlers or the lists. It makes sure that each written handler reached its slot and
// that no slot holds a procedure nobody wrote a handler for.
TEST(HandlerTable, WrittenHandlersAreInstalledAndTheRestKeepTheNoOp)
{
    // These tests do not use the GameTest fixture, whose SetUp installs the handlers, so this one
    // must do it before reading procs.
    install_handlers();
    std::set<int> written;
    for (const Handler& h : written_handlers()) {
        written.insert(h.refno);
        // A slot holds one procedure. If two handlers with different procedures claimed the same
        // refno, at least one of them would fail here, and the message names it.
        EXPECT_EQ(procs[h.refno], h.proc) << h.name;
    }
    // Walks every slot from 0 up to and including LAST_WORD. A written refno passes without a
    // second look, because the loop above has already compared its slot; any other must still hold
    // p0.
    for (int refno = 0; refno <= LAST_WORD; ++refno)
        EXPECT_TRUE(written.count(refno) || procs[refno] == p0) << "refno " << refno;
}

// The way back from EveryRefnoIsServedOnceByItsProcedure: whatever is listed must be served. Only
// presence is checked here, and names are compared there. An entry missing from the table thus
// fails in this test, and an extra or misnamed one in the other.
TEST(HandlerTable, EveryListedHandlerIsWritten)
{
    // Needed only because served() asks for it. Repeats are reported by the other test and are not
    // looked at here.
    std::set<int> twice;
    const std::map<int, std::string> names = served(twice);
    auto check = [&](const char* what, const Expected& e) {
        // Uses find and not the index operator, which would add the missing refno to the map and
        // cannot be called on a const map anyway.
        const auto it = names.find(e.refno);
        EXPECT_TRUE(it != names.end()) << what << " " << e.refno << " has no handler: " << e.name
                                       << " is to serve it";
    };
    for (const Expected& e : OBJECTS)
        check("object", e);
    for (const Expected& e : WORDS)
        check("word", e);
    for (const Expected& e : PLACES)
        check("place", e);
}

// Every place between the two bounds, both included, must be accounted for. Place 265 passes by
// its span and place 266 by its entry p56. A place newly added to the world fails here until it is
// put into PLACES or WITHOUT_CODE.
TEST(HandlerTable, EveryPlaceHasItsHandlerOrIsOneWithoutCode)
{
    // The braces build a list of both answers before any_of is called, so both lookups run each
    // time, unlike with ||. That does no harm, since they only read constant lists.
    for (int p = FIRST_PLACE; p <= LAST_PLACE; ++p)
        EXPECT_TRUE(any_of({place_without_handler(p), !listed(PLACES, p).empty()}))
            << "place " << p << " is listed neither with its handler nor among the places without code";
}

TEST(HandlerTable, EveryPlaceWithCodeIsDescribed)
{
    // Where the player waits before play begins, and where things wait out
    // of play, no player ever sees.
    for (const Expected& e : PLACES) {
        // These two are passed over by refno here and not by a span in WITHOUT_CODE, because a
        // place in a span must not have a handler, and the first test would reject it if it were
        // listed as well.
        if (any_of({e.refno == OFFSTAGE, e.refno == HOLDING_PLACE}))
            continue;
        // A 0 in either table counts as no description. The two tables are checked separately and
        // without stopping, so one run names every place that lacks its long text, its brief one
        // or both.
        EXPECT_NE(long_desc[e.refno], 0) << "place " << e.refno << " has no description";
        EXPECT_NE(brief_desc[e.refno], 0) << "place " << e.refno << " has no brief description";
    }
}
