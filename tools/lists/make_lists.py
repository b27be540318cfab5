#!/usr/bin/env python3
"""Writes the game's seven text lists into data/ from syllable tables and a fixed seed.

Every list is one item per line, with no commas or double quotes inside an item, so the
game's list reader takes each line as one item. The same script version always writes the
same files.
"""
import os
import random
import sys

# Syllables of five invented language flavours of the arena world.
FIRST = {
    "latin": (["Aul", "Cae", "Dec", "Fla", "Gai", "Luc", "Mar", "Quin", "Sev", "Tit", "Vol",
               "Ser", "Tib", "Cas", "Rufi", "Ant", "Fab", "Val", "Cor", "Pon", "Sab", "Ver"],
              ["", "i", "e", "a", "u", "o", "ia", "in", "en"],
              ["us", "ius", "an", "o", "ex", "or", "ix", "ens", "as", "is"]),
    "greek": (["Ale", "Dem", "Kle", "Phi", "The", "Lys", "Nik", "Xan", "Kal", "Ari", "Mel",
               "Pyr", "Stra", "Eu", "Ly", "Dio", "Hip", "Kyr", "Ore", "Tha"],
              ["", "o", "a", "e", "i", "y"],
              ["os", "on", "es", "ander", "ias", "ikos", "eus", "ator", "ilos", "ares"]),
    "etruscan": (["Lar", "Vel", "Ar", "Thana", "Sethre", "Aran", "Vip", "Tarch", "Lau",
                  "Cae", "Fasti", "Avl", "Ramtha", "Thuc", "Pes", "Hast"],
                 ["", "e", "i", "u"],
                 ["th", "s", "ne", "na", "ru", "ce", "nas", "thur", "ie", "sna"]),
    "punic": (["Hann", "Has", "Bom", "Mag", "Adh", "Bod", "Him", "Mut", "Gis", "Mah",
               "Saph", "Abd", "Bar", "Mel", "Kar"],
              ["", "i", "a", "o"],
              ["o", "al", "ar", "on", "bal", "mon", "ilk", "astar", "co", "ez"]),
    "celtic": (["Bren", "Cat", "Dum", "Ver", "Ors", "Tas", "Ambi", "Cun", "Epo", "Litu",
                "Mori", "Seg", "Tog", "Vind", "Bod", "Cam"],
               ["", "o", "i", "a", "e"],
               ["rix", "nos", "van", "mar", "dub", "gen", "tal", "bran", "lac", "orix"]),
}

SUR_PARTS = (
    ["Aqu", "Bal", "Cal", "Dur", "Fer", "Gal", "Hor", "Ign", "Iul", "Lab", "Mag", "Nerv",
     "Oct", "Petr", "Quir", "Rav", "Sulp", "Tarqu", "Umbr", "Vat", "Xer", "Cinn", "Fulv",
     "Marc", "Porc", "Scaev", "Ancy", "Brux", "Cret", "Dasc", "Morv", "Sarn", "Tyrr",
     "Volc", "Carth", "Ebor", "Lund", "Arv", "Mant", "Peru"],
    ["", "e", "i", "o", "a", "u", "in", "ell", "ar", "on"],
    ["illus", "anus", "inus", "onius", "ax", "edo", "ator", "enna", "ius", "ulo", "aris",
     "ides", "archos", "athes", "ennus", "obal", "icus", "orix", "antos", "esco"],
)

CITY_PARTS = (
    ["Aem", "Bar", "Cal", "Dor", "Ere", "Fal", "Gor", "Hel", "Ily", "Kor", "Lam", "Mes",
     "Nar", "Ost", "Pel", "Rha", "Sal", "Tel", "Vel", "Zar", "Ast", "Byr", "Cyr", "Dam",
     "Epi", "Gad", "Lept", "Mog", "Nol", "Pont", "Sab", "Thur", "Uxel", "Vol", "Ambr", "Brig"],
    ["", "a", "e", "i", "o", "u", "an", "ar", "en"],
    ["ona", "entum", "ia", "essa", "os", "ium", "ara", "apolis", "ica", "unum", "ae", "is",
     "odunum", "eia", "ipon", "aca", "ovia", "anthe", "uria", "eum"],
)

CLAN_PARTS = (
    ["Ash", "Blood", "Bronze", "Crow", "Dusk", "Ember", "Flint", "Gorge", "Iron", "Oak",
     "Raven", "Salt", "Storm", "Thorn", "Wolf", "Boar", "Stone", "Viper", "Hawk", "Red",
     "Grey", "Bone", "Lion", "Sun", "Moon"],
    ["spear", "shield", "hand", "fang", "helm", "blade", "mane", "horn", "crest", "brand",
     "hide", "claw", "tusk", "star", "mark", "heart"],
)

# Quest places: a kind of place, a joining word and a proper name.
QLOC_KINDS = ["Caves", "Ruins", "Marshes", "Barrows", "Crags", "Catacombs", "Wastes",
              "Forest", "Temple", "Tombs", "Hills", "Pass", "Shrine", "Mines", "Cliffs",
              "Fen", "Tower", "Gorge", "Grove", "Labyrinth", "Steppe", "Springs", "Isle",
              "Dunes", "Citadel", "Valley", "Halls", "Pits", "Well", "Falls"]
QLOC_ADJ = ["Black", "Sunken", "Burning", "Silent", "Forgotten", "Howling", "Shattered",
            "Drowned", "Whispering", "Red", "Bleak", "Cursed", "Hollow", "Ashen", "Frozen"]

# Injuries: a hurt and the part of the body it struck.
INJ_KINDS = ["Broken", "Fractured", "Sprained", "Gashed", "Bruised", "Torn", "Pierced",
             "Dislocated", "Cracked", "Slashed", "Crushed", "Burned"]
INJ_PARTS = {
    "Broken": ["Arm", "Leg", "Nose", "Jaw", "Wrist", "Finger", "Toe", "Rib", "Collarbone",
               "Hand", "Foot", "Ankle", "Shin"],
    "Fractured": ["Skull", "Forearm", "Kneecap", "Cheekbone", "Elbow", "Hip", "Shoulder Blade",
                  "Heel", "Thumb", "Spine"],
    "Sprained": ["Ankle", "Wrist", "Knee", "Back", "Neck", "Thumb", "Shoulder", "Elbow", "Hip"],
    "Gashed": ["Thigh", "Scalp", "Forearm", "Chest", "Calf", "Brow", "Palm", "Side", "Cheek",
               "Back", "Shoulder"],
    "Bruised": ["Ribs", "Kidney", "Sternum", "Thigh", "Shoulder", "Heel", "Hip", "Eye",
                "Spleen", "Throat"],
    "Torn": ["Hamstring", "Groin", "Bicep", "Calf Muscle", "Shoulder", "Achilles Tendon",
             "Knee Ligament", "Ear", "Lip", "Chest Muscle"],
    "Pierced": ["Lung", "Side", "Thigh", "Foot", "Hand", "Shoulder", "Calf", "Forearm",
                "Belly", "Buttock"],
    "Dislocated": ["Shoulder", "Elbow", "Knee", "Finger", "Hip", "Jaw", "Thumb", "Kneecap"],
    "Cracked": ["Ribs", "Skull", "Tooth", "Vertebra", "Pelvis", "Heel", "Knuckles",
                "Eye Socket", "Shin"],
    "Slashed": ["Arm", "Back", "Hamstring", "Face", "Thigh", "Wrist", "Chest", "Neck",
                "Scalp"],
    "Crushed": ["Hand", "Foot", "Toes", "Fingers", "Instep", "Knuckles", "Larynx"],
    "Burned": ["Hand", "Arm", "Face", "Back", "Leg", "Chest", "Shoulder"],
}
INJ_OTHER = ["Concussion", "Deep Bone Bruise", "Infected Wound", "Fever of Wounds",
             "Blood Loss", "Cracked Helm Headache", "Swollen Eye", "Lamed Leg",
             "Crooked Spine", "Split Lip", "Sword Wound", "Spear Wound", "Arrow Wound",
             "Torn Muscles", "Ringing Ears", "Lost Tooth", "Clouded Eye", "Wrenched Back",
             "Trampled Chest", "Bitten Arm", "Claw Marks", "Poisoned Cut", "Frostbite",
             "Bone Chips in Knee"]

POTION_A = ["Elixir", "Draught", "Tincture", "Philter", "Tonic", "Brew", "Essence", "Potion",
            "Cordial", "Salve", "Nectar", "Infusion", "Distillate", "Decoction"]
POTION_B = ["Wolfsbane", "Bull's Blood", "Minotaur Horn", "Serpent Venom", "Lion Heart",
            "Nightshade", "Basilisk Eye", "Griffin Feather", "Mandrake", "Bear Fat",
            "Viper Root", "Black Lotus", "Stag Antler", "Scorpion Tail", "Iron Moss",
            "Red Poppy", "Eagle Marrow", "Boar Tusk", "Ember Fern", "Hydra Scale",
            "Sea Salt", "Storm Thistle", "Grave Mold", "Sun Resin", "Cave Mushroom",
            "Ash Bark", "Titan Sweat", "Satyr Wine", "Harpy Down", "Raven Quill"]

MIN_LEN = 4


VOWELS = "aeiouy"
BAD_PAIRS = ("aa", "ee", "ii", "oo", "uu", "yy", "ao", "oa", "uo", "oe", "eo", "ue", "ua",
             "ya", "yo", "ye", "oy", "ay", "ey", "uy", "iy", "ie")


def sounds_right(name):
    """Rejects vowel pile-ups and tripled letters that make a name hard to read."""
    low = name.lower()
    if any(pair in low for pair in BAD_PAIRS):
        return False
    run = 0
    for ch in low:
        run = run + 1 if ch in VOWELS else 0
        if run >= 3:
            return False
    return not any(low[i] == low[i + 1] == low[i + 2] for i in range(len(low) - 2))


def build(rand, parts, count, max_len, min_len=MIN_LEN, forbid=()):
    """Draws distinct names from syllable tables until count are found."""
    out, seen = [], set(forbid)
    tries = 0
    while len(out) < count:
        tries += 1
        if tries > 200000:
            sys.exit("not enough distinct names for a list")
        table = parts if isinstance(parts, tuple) else rand.choice(parts)
        name = "".join(rand.choice(column) for column in table)
        name = name[0].upper() + name[1:].lower()
        if not (min_len <= len(name) <= max_len) or name in seen:
            continue
        if not sounds_right(name):
            continue
        seen.add(name)
        out.append(name)
    return out


def first_names(rand, count):
    tables = list(FIRST.values())
    return build(rand, tables, count, 9)


def surnames(rand, count):
    return build(rand, SUR_PARTS, count, 10, min_len=5)


def cities(rand, count):
    return build(rand, CITY_PARTS, count, 11, min_len=5)


def clans(rand, count):
    pairs = [a + b for a in CLAN_PARTS[0] for b in CLAN_PARTS[1]]
    rand.shuffle(pairs)
    return pairs[:count]


def quest_places(rand, count):
    names = build(rand, CITY_PARTS, 400, 10, min_len=5)
    out, seen = [], set()
    while len(out) < count:
        kind = rand.choice(QLOC_KINDS)
        form = rand.randint(1, 3)
        if form == 1:
            place = "The " + kind + " of " + rand.choice(names)
        elif form == 2:
            place = "The " + rand.choice(QLOC_ADJ) + " " + kind
        else:
            place = rand.choice(QLOC_ADJ) + " " + kind + " of " + rand.choice(names)
        if place in seen or len(place) > 34:
            continue
        seen.add(place)
        out.append(place)
    return out


def injuries(rand, count):
    items = [kind + " " + part for kind in INJ_KINDS for part in INJ_PARTS[kind]]
    items += INJ_OTHER
    items = sorted(set(items))
    rand.shuffle(items)
    if len(items) < count:
        sys.exit("not enough injury names")
    return items[:count]


def potions(rand, count):
    items = [a + " of " + b for a in POTION_A for b in POTION_B]
    rand.shuffle(items)
    return items[:count]


LISTS = [
    # file, count, maker
    ("firstnames.txt", 207, first_names),
    ("names.txt", 223, surnames),
    ("potions.txt", 100, potions),
    ("arenacity.txt", 309, cities),
    ("clan.txt", 100, clans),
    ("qloc.txt", 262, quest_places),
    ("inj.txt", 119, injuries),
]


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
    for index, (file_name, count, maker) in enumerate(LISTS):
        rand = random.Random(1700 + index)
        items = maker(rand, count)
        for item in items:
            assert "," not in item and '"' not in item and item.strip() == item and item
            assert item != "Healthy" and item != "0"
        assert len(items) == count and len(set(items)) == count
        with open(os.path.join(out_dir, file_name), "w", encoding="ascii", newline="\r\n") as f:
            for item in items:
                f.write(item + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
