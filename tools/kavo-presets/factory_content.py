#!/usr/bin/env python3
"""Authoring tables of CT KAVO's factory presets.

Writes kavo/presets/factory_table.cpp (all 690 rows: name, category, description, values)
and the style-group lists inside kavo/presets/style_group_table.cpp, as plain constant data.
The output depends on nothing but this file: run it from the repository root, review the
diff, commit both. No randomness, no clock, no environment.

    python3 tools/kavo-presets/factory_content.py           # write both files
    python3 tools/kavo-presets/factory_content.py --check   # exit 1 when they differ from the tables

How the sounds are built:
- rows 1-111 and the second Signature Styles block: a base sound per style group, a few
  named traits (scream, dark, arena ...) and the row's own overrides;
- rows 112-175: a full chain per genre (every section, all twelve EQ bands, both
  compressors, the four doubler voices), the Hook grown out of the Lead;
- rows 176-475: a base sound per genre expanded by the twenty variant recipes, with
  per-genre overrides where a genre needs its own take on a variant;
- every other row is written out by hand.
Values are plain parameter values; "dlydiv" is an index in the older 17-step division list
(0 Slap, 1 1/16, 2 1/8T, 3 1/8, 4 1/8D, 5 1/4T, 6 1/4, 7 1/4D, 8 1/2, ...).
"""

import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

HQ, SIG, MOODS, HOOKS, CREATIVE, SYNTH, MODUL, MOVIE, UTIL = (
    "kHq", "kSignature", "kMoods", "kHooks", "kCreative", "kSynth", "kModulation", "kMovieFx", "kUtility")


def merged(*dicts):
    out = {}
    for d in dicts:
        out.update(d)
    return out


# ---------------------------------------------------------------------------------------
# Rows 1-111: the first Signature Styles block. Exactly these 43 keys, in this order.
SIG1_KEYS = ("t_on speed amt human formant shift octdn octup cho ens pha dist lofi dbl dly dlydiv dlyfb pp "
             "dlyduck athrow athrowlv athrowev rev rsize revk rdamp rpre width spread low mid pres air drive "
             "satk ckind thr ratio atk rel mkup deess dlytone").split()

SIG1_BASE = {
    # Rock: barely tuned, tape drive, FET bite, plate and a dotted-eighth slap.
    "rock": dict(t_on=1, speed=55, amt=70, human=35, formant=0, shift=0, octdn=0, octup=0, cho=0, ens=0, pha=0,
                 dist=0, lofi=0, dbl=15, dly=10, dlydiv=4, dlyfb=25, pp=0, dlyduck=40, athrow=0, athrowlv=70,
                 athrowev=0, rev=18, rsize=45, revk=0, rdamp=55, rpre=25, width=110, spread=10, low=1, mid=-1.5,
                 pres=2, air=1.5, drive=25, satk=1, ckind=1, thr=-20, ratio=4, atk=3, rel=100, mkup=4, deess=30,
                 dlytone=3500),
    # Metal: doubled, tube-driven, firmly compressed, short dark room.
    "metal": dict(t_on=1, speed=50, amt=60, human=30, formant=0, shift=0, octdn=0, octup=0, cho=0, ens=0, pha=0,
                  dist=10, lofi=0, dbl=30, dly=6, dlydiv=3, dlyfb=20, pp=0, dlyduck=50, athrow=0, athrowlv=70,
                  athrowev=0, rev=14, rsize=40, revk=2, rdamp=60, rpre=15, width=120, spread=15, low=0.5, mid=-2,
                  pres=3, air=1, drive=35, satk=2, ckind=1, thr=-22, ratio=5, atk=2, rel=90, mkup=5, deess=35,
                  dlytone=3000),
    # Punk: loud and upfront, transistor crunch, small room and a slap.
    "punk": dict(t_on=1, speed=60, amt=65, human=30, formant=0, shift=0, octdn=0, octup=0, cho=0, ens=0, pha=0,
                 dist=0, lofi=0, dbl=25, dly=5, dlydiv=0, dlyfb=15, pp=0, dlyduck=40, athrow=0, athrowlv=70,
                 athrowev=0, rev=10, rsize=30, revk=2, rdamp=50, rpre=10, width=115, spread=10, low=0.5, mid=-1.5,
                 pres=3, air=1.5, drive=30, satk=3, ckind=1, thr=-18, ratio=4, atk=2, rel=80, mkup=5, deess=30,
                 dlytone=4000),
    # Alternative: loose tuning, chamber, some doubling.
    "alt": dict(t_on=1, speed=50, amt=60, human=40, formant=0, shift=0, octdn=0, octup=0, cho=0, ens=0, pha=0,
                dist=0, lofi=0, dbl=20, dly=12, dlydiv=4, dlyfb=25, pp=0, dlyduck=40, athrow=0, athrowlv=70,
                athrowev=0, rev=20, rsize=50, revk=3, rdamp=55, rpre=20, width=115, spread=12, low=1, mid=-1.5,
                pres=1.5, air=1, drive=25, satk=1, ckind=2, thr=-20, ratio=3.5, atk=5, rel=120, mkup=4, deess=30,
                dlytone=3500),
    # K-pop: tight tuning, glossy top, clean VCA control, bright plate and eighth echoes.
    "kpop": dict(t_on=1, speed=85, amt=95, human=10, formant=0, shift=0, octdn=0, octup=0, cho=0, ens=0, pha=0,
                 dist=0, lofi=0, dbl=22, dly=14, dlydiv=3, dlyfb=25, pp=0, dlyduck=45, athrow=0, athrowlv=70,
                 athrowev=0, rev=18, rsize=45, revk=0, rdamp=45, rpre=25, width=125, spread=20, low=0, mid=-1.5,
                 pres=2, air=4, drive=8, satk=0, ckind=0, thr=-22, ratio=4, atk=3, rel=90, mkup=4, deess=40,
                 dlytone=5000),
    # K-hip-hop: tuned rap, forward presence, eighth-note throws.
    "khh": dict(t_on=1, speed=90, amt=95, human=5, formant=0, shift=0, octdn=0, octup=0, cho=0, ens=0, pha=0,
                dist=0, lofi=0, dbl=18, dly=16, dlydiv=3, dlyfb=25, pp=0, dlyduck=50, athrow=0, athrowlv=70,
                athrowev=0, rev=12, rsize=35, revk=0, rdamp=55, rpre=15, width=115, spread=12, low=0.5, mid=-1.5,
                pres=3, air=2.5, drive=15, satk=1, ckind=1, thr=-22, ratio=5, atk=2, rel=80, mkup=5, deess=35,
                dlytone=4500),
}

# Traits used by both Signature Styles blocks.
TRAITS = {
    "scream": dict(dist=30, drive=40, pres=3.5, thr=-24, ratio=6),
    "growl": dict(dist=45, drive=45, formant=-0.8, low=2, air=0, pres=2),
    "rasp": dict(dist=28, drive=38),
    "raw": dict(dist=26, drive=35),
    "snarl": dict(dist=30, drive=40, pres=4),
    "dark": dict(air=-2.5, pres=0.5, low=2),
    "bright": dict(air=4, pres=3),
    "warm": dict(low=2, air=1, satk=1, drive=20),
    "space": dict(rev=30, rsize=70, revk=1, rpre=40),
    "arena": dict(rev=30, rsize=80, revk=10, rpre=35),
    "wide": dict(dbl=35, width=150, spread=30),
    "doubled": dict(dbl=42, width=140, spread=20),
    "delay": dict(dly=22, dlyfb=35),
    "dub": dict(dly=30, dlyfb=55, dlydiv=4, dlytone=1800),
    "croon": dict(drive=10, dist=0, speed=45, rev=22, low=2, air=1),
    "soft": dict(drive=8, dist=0),
    "psych": dict(pha=25, cho=12, dly=22, rev=26, rsize=60),
    "falsetto": dict(air=3, rev=22, pres=1.5),
    "close": dict(rev=10, dly=4),
    "rap": dict(thr=-22, ratio=5, rev=12),
    "glam": dict(cho=12, dly=16, rev=24),
    "siren": dict(air=3.5, pres=3, rev=24),
    "gloss": dict(air=4.5, ens=10, pres=2.5),
    "baritone": dict(low=2, air=0.5, formant=-0.3),
    "tape": dict(satk=1, drive=30, lofi=10),
}

# (name, base, traits, overrides, description). Rows with a "dist3" entry also set
# disttype/distdrv/disttone (the 27 distortion rows); "exc" appears on one row only.
SIG1 = [
    ("Aussie Hard Rock Scream", "rock", "scream", dict(dist3=(5, 60, 5500), air=2.5),
     "High, ripping hard-rock scream with bite and a dotted slap"),
    ("LA Sunset Strip Sneer", "rock", "glam", dict(drive=35, pres=3),
     "Sneering glam-era strip rock lead with chorus sheen and echo"),
    ("70s British Rock Wail", "rock", "space", dict(rev=27, pres=2.5, dly=16),
     "Soaring 70s rock wail in a big plate with a long dotted echo"),
    ("Boston Blues-Rock Rasp", "rock", "rasp", dict(dist3=(0, 50, 4500), low=1.5),
     "Raspy blues-rock belt with tube crunch and a short room"),
    ("Operatic Arena Rock", "rock", "arena", dict(pres=2.5, air=2, speed=60),
     "Operatic rock tenor filling an arena, big tails and clear top"),
    ("60s London Swagger", "rock", "", dict(drive=28, dly=14, dlydiv=0, rev=16, revk=6),
     "60s London swagger: spring reverb, slapback and tape drive"),
    ("Pasadena Party Rock", "rock", "", dict(drive=30, pres=3, dly=12, rev=20),
     "Party rock lead with swagger, punchy comp and a lively room"),
    ("Sheffield Arena Gloss", "rock", "arena gloss", dict(exc=20, dbl=28),
     "Glossy 80s arena rock lead with sparkle and exciter shine"),
    ("Jersey Arena Anthem", "rock", "arena", dict(dbl=30, width=140, spread=20),
     "Heartland arena anthem vocal, doubled wide in a huge space"),
    ("Bay Area AOR Tenor", "rock", "", dict(air=2.5, rev=22, dly=16, cho=8),
     "Smooth AOR tenor, polished top and a soft chorus on the tail"),
    ("NYC Shout-Along Rock", "rock", "", dict(drive=32, dbl=32, width=130, rev=14),
     "Shout-along street rock with gang doubles and a short room"),
    ("80s LA Glam Metal", "rock", "glam", dict(drive=35, air=3, rev=26, rsize=60),
     "80s glam metal lead: chorus, big plate and a bright edge"),
    ("Southern Rock Warmth", "rock", "warm", dict(revk=6, rev=18),
     "Warm southern rock vocal with tape drive and a spring tail"),
    ("Texas Boogie Growl", "rock", "growl", dict(dist3=(5, 55, 4000), dly=8, dlydiv=0),
     "Low boogie-rock growl with overdrive grit and slapback"),
    ("60s Psych Blues", "rock", "psych", dict(revk=6, satk=1),
     "60s psych-blues vocal with phaser swirl, spring and echo"),
    ("LA Baritone Croon", "rock", "croon baritone", dict(revk=0),
     "Deep baritone croon, soft drive, warm plate and slow tuning"),
    ("Spacious 70s Prog", "rock", "space", dict(cho=10, dly=20, dlydiv=7, rsize=80),
     "Spacious 70s prog vocal with a hall, chorus and long echoes"),
    ("Canadian Prog Tenor", "rock", "falsetto", dict(dly=18, pres=2.5, air=3.5),
     "High, bright prog tenor with echoes trailing every line"),
    ("Seattle Rock Belt", "rock", "", dict(drive=34, dbl=24, rev=16, low=1.5),
     "Powerful rock belt, thick mids and a heavy room"),
    ("80s Rock Belt", "rock", "", dict(drive=30, rev=26, revk=7, air=2.5, cho=6),
     "80s rock belt with a digital plate and polished top"),
    ("Rock'n'Roll Sneer", "punk", "", dict(dly=16, dlydiv=0, revk=6, drive=28),
     "Rock'n'roll sneer with slapback echo and spring reverb"),
    ("60s Raw Blues Rasp", "rock", "raw rasp", dict(dist3=(1, 45, 4200), rev=12, revk=2),
     "Raw 60s blues rasp, tape-saturated and close in the room"),
    ("80s Doubled Metal Lead", "metal", "doubled", dict(rev=20, revk=0, air=3),
     "80s metal lead, doubled wide with a bright plate"),
    ("Birmingham Doom", "metal", "dark", dict(air=-3, rev=24, rsize=65, dly=16, dlydiv=6, speed=40),
     "Heavy doom vocal, murky top, slow quarter echoes and a big room"),
    ("NWOBHM Air-Raid Siren", "metal", "siren", dict(rev=26, rsize=60, revk=0),
     "High siren metal tenor with bright air and a big plate"),
    ("British Metal Scream", "metal", "scream", dict(dist3=(2, 60, 5000)),
     "Piercing metal scream, hard-clip edge and tight doubles"),
    ("Bay Area Thrash Bark", "metal", "snarl", dict(dist3=(3, 55, 4800), rev=10),
     "Barking thrash vocal, fuzzy edge and a short, tight room"),
    ("LA Thrash Snarl", "metal", "snarl", dict(dist3=(5, 60, 5200), rev=10),
     "Snarling thrash lead with overdrive bite and tight doubles"),
    ("Fast Thrash Shout", "metal", "", dict(dist=28, drive=40, dist3=(5, 50, 5000), rev=8, dly=4),
     "Fast thrash shout with crunch, short room, nearly bone-dry"),
    ("Texas Groove Metal", "metal", "", dict(dist=30, drive=42, dist3=(9, 60, 4500), low=1.5),
     "Groove metal bark, amp-style drive and a thick low end"),
    ("Gravel-Throat Rock'n'Roll", "rock", "raw", dict(dist3=(5, 58, 4200), dly=10, dlydiv=0),
     "Gravelly rock'n'roll throat with overdrive and slapback"),
    ("Epic Metal Tenor", "metal", "space", dict(air=2.5, dly=16, dlydiv=6),
     "Epic metal tenor in a large hall with quarter echoes"),
    ("Theatrical Alt-Metal", "metal", "", dict(rev=24, dly=16, cho=8, dist=12),
     "Theatrical alt-metal voice: echoes, chorus and a wide plate"),
    ("Iowa Masked Chaos", "metal", "scream", dict(dist=40, dist3=(3, 70, 4500), dbl=38),
     "Chaotic masked-metal screams, fuzz and stacked doubles"),
    ("Bakersfield Nu-Metal", "metal", "", dict(dist=14, drive=32, dbl=30, rev=14),
     "Nu-metal verse-to-scream voice, doubled and tight"),
    ("Sacramento Dream Scream", "metal", "scream space", dict(dist=28, dist3=(0, 50, 6000), cho=10),
     "Ethereal scream-to-croon voice in a dreamy hall"),
    ("2000s Hybrid Nu-Metal", "metal", "", dict(dist=12, drive=30, dbl=32, dly=14, rev=18),
     "2000s nu-metal hybrid of rapped verse and sung hook"),
    ("90s Rap-Rock Fury", "metal", "scream rap", dict(dist=32, dist3=(2, 65, 5000), rev=10),
     "Furious rap-rock vocal, clipped edge, tight and loud"),
    ("Chicago Staccato Metal", "metal", "", dict(dist=26, drive=38, dist3=(5, 50, 5500), rev=12),
     "Staccato industrial-metal bark with overdrive and short room"),
    ("Modern Metal Anthem", "metal", "arena", dict(dbl=34, width=135),
     "Modern metal anthem vocal in an arena-sized space"),
    ("UK Metalcore to Rock", "punk", "", dict(dist=14, drive=34, dbl=30, rev=16),
     "Metalcore turned arena-rock: clean hooks, edge on the belts"),
    ("Welsh Metalcore", "punk", "", dict(dist=16, drive=36, dbl=32, rev=18),
     "Melodic metalcore voice with doubled choruses and bite"),
    ("Post-Grunge Metal", "metal", "", dict(drive=34, dbl=28, rev=16, low=1.5),
     "Post-grunge metal baritone, thick and doubled"),
    ("Doubled Radio Rock", "metal", "doubled", dict(dist=0, drive=28, air=2.5),
     "Radio rock lead, doubled and polished, firm dynamics"),
    ("Modern Arena Rock", "alt", "arena", dict(dbl=28, air=2.5),
     "Modern arena rock vocal with huge tails and a clear top"),
    ("Gothic Metal Soprano", "metal", "space", dict(dist=0, drive=12, air=3, cho=10, rsize=85),
     "Gothic soprano in a cathedral-sized hall with soft chorus"),
    ("Dark Prog Spaces", "metal", "dark space", dict(dist=0, drive=18, dly=18, dlydiv=6),
     "Dark prog vocal in a murky hall with long quarter echoes"),
    ("Occult Theatrical Rock", "metal", "dark", dict(dist=0, drive=24, rev=26, revk=4, cho=8),
     "Occult theatrical rock voice, murky church reverb"),
    ("French Prog Death Roar", "metal", "growl", dict(dist3=(3, 70, 3800), rev=16),
     "Prog death roar with fuzz growl and a tight room"),
    ("Virginia Groove Scream", "metal", "scream", dict(dist3=(9, 65, 4500), rev=12),
     "Groove metal scream, amp grit and tight doubles"),
    ("Florida Death Growl", "metal", "growl", dict(dist3=(3, 75, 3500), rev=10),
     "Guttural death growl, fuzz-heavy and close"),
    ("Old-School Death Rasp", "metal", "rasp", dict(dist3=(5, 65, 4000), rev=12),
     "Old-school death rasp with overdrive and a short room"),
    ("Viking Death Growl", "metal", "growl", dict(dist3=(2, 70, 3800), rev=22, rsize=70),
     "Epic death growl with hard-clip grit and a large room"),
    ("Swedish Melodic Death", "metal", "", dict(dist=30, drive=42, dist3=(5, 60, 4500), rev=16),
     "Melodic death scream with overdrive, doubled and tight"),
    ("Norwegian Black Metal", "metal", "dark", dict(dist=35, drive=40, dist3=(3, 70, 4000), rev=28,
                                                     rsize=80, lofi=15),
     "Cold black-metal shriek, fuzz, murky top and a cavern room"),
    ("Seattle Grunge Scream", "alt", "scream", dict(dist3=(3, 60, 4200), dbl=26),
     "Grunge scream with fuzz grit and a doubled edge"),
    ("Seattle Grunge Baritone", "alt", "baritone", dict(drive=30, rev=18),
     "Brooding grunge baritone, thick low mids and room"),
    ("Seattle Grunge Wail", "alt", "", dict(drive=34, rev=22, dly=16, air=2),
     "Grunge wail with tube drive, a big room and echo"),
    ("Grunge Dark Harmonies", "alt", "dark doubled", dict(drive=26, rev=22),
     "Dark grunge layers: doubled thirds feel, murky top"),
    ("Doubled Alt-Rock Scream", "alt", "scream doubled", dict(dist3=(5, 55, 4800)),
     "Alt-rock scream, doubled wide, overdrive grit"),
    ("LA Funk-Rock Rap-Sing", "alt", "rap", dict(drive=28, pres=3, dly=15, dlydiv=1),
     "Funk-rock rap-singing, punchy and upfront with 1/16 echo"),
    ("Chicago 90s Alt Sneer", "alt", "", dict(drive=30, pres=3, rev=16, cho=6),
     "90s alt sneer with tube bite and a small chamber"),
    ("Oxford Art-Rock Falsetto", "alt", "falsetto space", dict(dly=20, dlydiv=6, rsize=75),
     "Art-rock falsetto floating in a hall with long echoes"),
    ("UK Falsetto Drama", "alt", "falsetto", dict(rev=26, rsize=65, dly=16),
     "Dramatic falsetto with a large plate and trailing echo"),
    ("Sheffield Indie Croon", "alt", "croon", dict(rev=18, dly=10, dlydiv=0),
     "Indie croon, low and close, with a slapback"),
    ("Vegas Synth-Rock", "alt", "", dict(cho=14, dly=18, rev=22, air=2.5, speed=70),
     "Synth-rock lead with chorus shine, echo and polish"),
    ("Stadium Pop-Rock", "alt", "arena", dict(dbl=26, air=2.5, speed=70),
     "Stadium pop-rock vocal, huge space, clean top"),
    ("Ohio Sing-Rap Alt", "alt", "rap", dict(drive=20, dly=16, dlydiv=3),
     "Alt sing-rap vocal: tight, upfront, eighth-note echo"),
    ("Detroit Garage Raw", "alt", "raw", dict(dist3=(3, 60, 4000), rev=10, revk=2, lofi=10),
     "Raw garage-rock vocal, fuzz, small room and tape hiss"),
    ("Desert Rock Falsetto", "alt", "falsetto", dict(drive=28, dly=18, dlydiv=4),
     "Desert-rock falsetto, tube drive and dotted echo"),
    ("Post-Grunge Baritone", "alt", "baritone", dict(drive=28, dbl=26, rev=16),
     "Post-grunge baritone, doubled, thick and radio-firm"),
    ("Canadian Radio Rock", "alt", "", dict(drive=26, dbl=28, air=2.5, rev=18),
     "Radio rock vocal, polished doubles and a clean top"),
    ("Nu-Metal to Arena Rock", "metal", "arena", dict(dist=8, dbl=30),
     "Nu-metal grit grown into arena-rock hooks in a big space"),
    ("Italian Glam Revival", "alt", "glam", dict(drive=32, air=2.5),
     "Glam revival vocal, swagger, chorus sheen and echo"),
    ("SoCal Pop-Punk", "punk", "", dict(dbl=30, air=2.5),
     "SoCal pop-punk vocal, nasal edge, doubled and tight"),
    ("East Bay Pop-Punk", "punk", "", dict(dbl=28, drive=32),
     "East Bay pop-punk lead, scrappy and upfront"),
    ("Skate-Punk Metal", "punk", "", dict(drive=34, dbl=32, rev=8),
     "Fast skate-punk vocal, crunchy and almost bone-dry"),
    ("OC Punk Yelp", "punk", "", dict(pres=4, drive=30, rev=12),
     "Yelping punk lead with forward mids and a small room"),
    ("NYC 1-2-3-4 Punk", "punk", "", dict(drive=34, rev=14, revk=11, dly=8),
     "Three-chord punk shout, tile room and slapback"),
    ("London '77 Punk", "punk", "", dict(drive=36, pres=4, rev=12),
     "Snotty '77 punk sneer, crunchy and in your face"),
    ("Punk Dub Shout", "punk", "dub", dict(rev=18, revk=6),
     "Punk shout over dub echoes and spring reverb"),
    ("Melodic Hardcore Harmonies", "punk", "doubled", dict(drive=32, rev=16),
     "Melodic hardcore gang vocals, doubled wide"),
    ("Melodic Hardcore Anthem", "punk", "", dict(drive=34, dbl=34, rev=24, rsize=60),
     "Melodic hardcore anthem with gang doubles and a big room"),
    ("Nashville Pop-Punk Belt", "punk", "", dict(dbl=28, air=2.5, rev=16, speed=70),
     "Pop-punk belt with a country lilt, polished and doubled"),
    ("Chicago Soul-Punk", "punk", "", dict(drive=24, low=1.5, rev=16, revk=3),
     "Soulful punk vocal with warm chamber and tube edge"),
    ("Theatrical Emo", "punk", "", dict(dly=18, rev=22, cho=6, dbl=28),
     "Theatrical emo lead with echoes, doubles and a big plate"),
    ("Pop-Punk Princess", "punk", "", dict(air=3, pres=2.5, dbl=30, drive=24),
     "Pop-punk princess lead, bright edge and doubled hooks"),
    ("Modern Punk Chaos", "punk", "scream", dict(dist3=(3, 55, 4500), lofi=8),
     "Modern punk chaos, fuzzed shouts and a crushed edge"),
    ("2020s Pop-Punk Revival", "punk", "", dict(speed=70, air=3, dbl=30, dly=12, dlydiv=3),
     "2020s pop-punk revival: tuned polish with punk bite"),
    ("Glossy Pop-Punk", "punk", "gloss", dict(speed=72, dbl=30),
     "Glossy pop-punk lead with sheen, doubles and a clean top"),
    ("Clean Pop-Punk", "punk", "", dict(drive=18, speed=70, air=2.5, rev=14),
     "Clean pop-punk vocal, light drive, tight and clear"),
    ("Seoul Boy-Group Gloss", "kpop", "gloss", dict(dbl=26, dly=16),
     "Boy-group gloss: tight tuning, shiny top and polished echo"),
    ("Seoul Girl-Crush Pop", "kpop", "", dict(drive=16, pres=3, air=4, thr=-24),
     "Girl-crush pop lead, confident mids and a bright top"),
    ("Seoul Y2K Soft Pop", "kpop", "soft", dict(air=4.5, rev=20, cho=8),
     "Y2K soft pop, breathy and sweet with a bright sheen"),
    ("Seoul Noise-Pop Rap", "khh", "rap", dict(dist=26, drive=30, dist3=(10, 55, 6000), speed=90),
     "Noise-pop rap, bitcrushed grit and tuned snap"),
    ("Seoul Sparkle Pop", "kpop", "gloss", dict(rev=20, dly=16),
     "Sparkling idol-pop lead, extra air and eighth echoes"),
    ("Seoul Smooth Boy-Group", "kpop", "", dict(drive=6, rev=22, air=3.5, human=20),
     "Smooth boy-group vocal, soft tuning and a silky plate"),
    ("Seoul Hip-Hop Pop", "khh", "rap", dict(air=3, dbl=20),
     "Hip-hop pop hybrid: tuned rap verses, bright hooks"),
    ("Seoul Hyper-Gloss Pop", "kpop", "gloss", dict(speed=90, air=5, ens=14),
     "Hyper-gloss idol pop, maximum shine and tight tuning"),
    ("Seoul Big Unison", "kpop", "wide", dict(dbl=45, width=160, spread=40),
     "Big group unison: many voices, wide and glossy"),
    ("Seoul Punchy Girl-Group", "kpop", "", dict(thr=-25, ratio=5, pres=3, atk=1.5),
     "Punchy girl-group lead, firm compression and bright top"),
    ("Seoul Anthem Rap", "khh", "rap", dict(dbl=26, width=130, rev=16),
     "Anthem rap vocal, doubled and tuned with a wide spread"),
    ("Seoul Bold Girl-Group", "kpop", "", dict(drive=14, dbl=28, pres=3),
     "Bold girl-group vocal, doubled with a shiny top"),
    ("Seoul Pop-R&B Tenor", "kpop", "", dict(speed=80, human=20, rev=22, dly=16),
     "Pop-R&B tenor, smooth tuning, silky plate and echoes"),
    ("K-R&B Silk", "kpop", "", dict(speed=78, human=25, drive=4, rev=24, air=3),
     "Silky K-R&B vocal, gentle tuning and a soft plate"),
    ("Alt K-R&B Falsetto", "kpop", "falsetto", dict(speed=80, rev=26, dly=18),
     "Alt K-R&B falsetto floating on echoes and a soft plate"),
    ("Smooth K-R&B", "kpop", "", dict(speed=80, human=20, drive=5, rev=22),
     "Smooth K-R&B lead, warm mids and a bright, easy top"),
    ("Dark K-Trap", "khh", "dark", dict(speed=92, amt=90, dly=18, rev=16),
     "Dark K-trap vocal, murky top, tuned and echoing"),
    ("Melodic K-Rap", "khh", "rap", dict(speed=88, air=3),
     "Melodic K-rap, tight tuning and a clear, forward top"),
    ("Hard K-Trap", "khh", "", dict(speed=98, amt=100, dist=26, dist3=(2, 50, 5500), drive=30),
     "Hard K-trap vocal: hard-tuned, clipped edge, in your face"),
    ("K-Hip-Hop Hooks", "khh", "", dict(dbl=30, width=135, dly=20, rev=16),
     "K-hip-hop hook voice, doubled wide with eighth echoes"),
]


def sig1_rows():
    rows = []
    for name, base, traits, ovr, desc in SIG1:
        v = dict(SIG1_BASE[base])
        for t in traits.split():
            v.update(TRAITS[t])
        ovr = dict(ovr)
        dist3 = ovr.pop("dist3", None)
        exc = ovr.pop("exc", None)
        v.update(ovr)
        vals = [(k, v[k]) for k in SIG1_KEYS]
        if dist3:
            vals += [("disttype", dist3[0]), ("distdrv", dist3[1]), ("disttone", dist3[2])]
        if exc is not None:
            vals.append(("exc", exc))
        rows.append((name, SIG, desc, vals))
    return rows


# ---------------------------------------------------------------------------------------
# Full chains: rows 112-175 and the HQ rows.
EQ_DEFAULT = [  # (type, freq, q) of the twelve bands as a fresh instance has them
    (3, 40, 0.707), (1, 90, 0.707), (0, 160, 1), (0, 250, 1), (0, 400, 1), (0, 650, 1), (0, 1000, 1),
    (0, 1600, 1), (0, 2500, 1), (0, 4000, 1), (0, 7000, 1), (2, 12000, 0.707)]


def full_chain(g):
    """Every section of the chain for one genre description `g` (a dict of musical choices)."""
    v = {}
    for sw in ("c_on", "eq_on", "d_on", "t_on", "h_on", "e_on", "f_on", "rk_on", "dbl_on", "dly_on", "rev_on",
               "i_on", "arp_on"):
        v[sw] = 1
    v.update(h_on=0, rk_on=0, arp_on=0)
    v.update(hpf=g.get("hpf", 100), gate=g.get("gate", -60), breath=g.get("breath", 15))
    # EQ: low cut, low shelf warmth, mud cut, box cut, presence, air shelf.
    gains = {2: g.get("eq_low", 0), 4: g.get("eq_mud", -2), 6: g.get("eq_box", -1), 9: g.get("eq_pres", 1.5),
             10: g.get("eq_bite", 0), 12: g.get("eq_air", 2)}
    for n, (t, f, q) in enumerate(EQ_DEFAULT, start=1):
        gain = gains.get(n, 0)
        v[f"on_{n}"] = 1 if (n == 1 or gain != 0) else 0
        v[f"t_{n}"] = t
        v[f"f_{n}"] = g.get("eq_hpf", 70) if n == 1 else f
        v[f"g_{n}"] = gain
        v[f"q_{n}"] = q
    v.update(ckind=g.get("ckind", 1), thr=g.get("thr", -20), ratio=g.get("ratio", 4), atk=g.get("atk", 3),
             rel=g.get("rel", 100), mkup=g.get("mkup", 4), knee=g.get("knee", 6))
    v.update(c2_on=1, c2kind=g.get("c2kind", 2), thr2=g.get("thr2", -16), ratio2=g.get("ratio2", 2),
             atk2=g.get("atk2", 15), rel2=g.get("rel2", 250), mkup2=g.get("mkup2", 2))
    v.update(ds_on=1, deess=g.get("deess", 35), dsfreq=g.get("dsfreq", 6500))
    v.update(speed=g["speed"], amt=g.get("amt", 100), human=g.get("human", 10), shift=0,
             formant=g.get("formant", 0), octdn=g.get("octdn", 0), octup=g.get("octup", 0))
    v.update(drive=g.get("drive", 15), satk=g.get("satk", 1), low=g.get("low", 0), pres=g.get("pres", 1.5),
             air=g.get("air", 2), tilt=g.get("tilt", 0))
    v.update(dist=g.get("dist", 0), disttype=g.get("disttype", 0), lofi=g.get("lofi", 0), cho=g.get("cho", 0),
             pha=g.get("pha", 0), ens=g.get("ens", 0))
    v.update(dbl=g.get("dbl", 15))
    voices = g.get("voices", 2)
    for n, (pan, dly, det) in enumerate(((-80, 12, -8), (80, 19, 8), (-40, 27, -14), (40, 34, 14)), start=1):
        v[f"von_{n}"] = 1 if n <= voices else 0
        v[f"vpan_{n}"] = pan
        v[f"vdel_{n}"] = dly
        v[f"vdet_{n}"] = det
        v[f"vdep_{n}"] = 20 if n <= 2 else 30
        v[f"vgain_{n}"] = -3 if n <= 2 else -6
    v.update(dly=g.get("dly", 8), dlydiv=g.get("dlydiv", 4), dlyfb=g.get("dlyfb", 25),
             dlytone=g.get("dlytone", 3500), pp=g.get("pp", 0), dlyduck=40)
    v.update(rev=g.get("rev", 16), revk=g.get("revk", 0), rsize=g.get("rsize", 50), rdamp=g.get("rdamp", 50),
             rpre=g.get("rpre", 20), revduck=g.get("revduck", 20))
    v.update(wlow=g.get("wlow", 80), wmid=g.get("wmid", 110), whigh=g.get("whigh", 120),
             spread=g.get("spread", 10))
    for k, val in g.get("extra", {}).items():
        v[k] = val
    return v


def hook_of(lead, g):
    """A hook grown out of its lead: more doubles, more width, more room, a little more air."""
    h = dict(lead)
    h["dbl"] = max(lead["dbl"] + 18, 30)
    h["von_3"] = h["von_4"] = 1
    h["wmid"] = min(lead["wmid"] + 25, 170)
    h["whigh"] = min(lead["whigh"] + 25, 180)
    h["spread"] = lead["spread"] + 15
    h["rev"] = lead["rev"] + 6
    h["dly"] = lead["dly"] + 4
    h["air"] = lead["air"] + 0.5
    for k, val in g.get("hook", {}).items():
        h[k] = val
    return h


# 32 genres of rows 112-175: (genre, musical choices, lead description, hook description).
LEADHOOK = [
    ("Classic Rock", dict(speed=55, amt=70, human=35, drive=28, satk=1, ckind=1, rev=18, dly=12, dlydiv=0,
                          revk=0),
     "tape drive, plate and slapback, loosely tuned", "stacked gang doubles and a bigger plate"),
    ("Hard Rock", dict(speed=55, amt=65, human=30, drive=35, satk=2, dist=28, disttype=5, thr=-22, ratio=5,
                       rev=16, revk=2), "gritty overdrive edge, firm compression", "gritty doubles, wider and bigger"),
    ("Arena Rock", dict(speed=60, amt=70, drive=25, rev=22, revk=10, rsize=75, air=2.5, dly=16, dlydiv=4),
     "arena reverb, polished top and dotted echo", "doubled into a huge arena space"),
    ("Glam Rock", dict(speed=60, amt=70, drive=30, cho=12, rev=22, dly=14, air=3),
     "chorus sheen, swagger and a bright-edged plate", "glam gang doubles with extra shine"),
    ("Southern Rock", dict(speed=50, amt=65, human=40, drive=22, low=1.5, revk=6, rev=16, dly=10, dlydiv=0),
     "warm spring reverb and a slapback, natural tuning", "doubled, with a fuller spring"),
    ("Psychedelic Rock", dict(speed=45, amt=60, human=40, pha=25, cho=12, dly=22, dlyfb=40, rev=24, revk=6),
     "phaser swirl, spring reverb and long echoes", "swirling doubles, deeper echo and space"),
    ("Prog Rock", dict(speed=55, amt=70, human=30, rev=26, revk=1, rsize=70, dly=16, dlydiv=6, air=2.5),
     "hall reverb and quarter echoes, clear and open", "doubled, wider, in a larger hall"),
    ("Garage Rock", dict(speed=40, amt=60, human=45, drive=35, dist=30, disttype=3, lofi=12, rev=10, revk=2,
                         dly=10, dlydiv=0), "fuzz, tape hiss and a tiny room", "gang-shouted fuzz doubles"),
    ("Stoner Rock", dict(speed=40, amt=55, human=45, drive=35, dist=32, disttype=3, low=2, air=0.5, rev=20,
                         dly=16, dlydiv=6), "fuzzed, heavy and lazy-tuned with slow echo",
     "fuzz doubles and a longer, heavier tail"),
    ("Alt Rock", dict(speed=60, amt=70, drive=26, rev=18, revk=3, dly=12), "chamber reverb, tube drive, loose tuning",
     "doubled and wider with more chamber"),
    ("Seattle Grunge", dict(speed=50, amt=60, human=40, drive=38, dist=28, disttype=3, low=1.5, rev=16, revk=2),
     "fuzzy, gritty and heavy with a close room", "gritty doubles, thick and wide"),
    ("Shoegaze", dict(speed=50, amt=60, human=40, drive=12, cho=22, rev=34, revk=1, rsize=85, dly=22, dlyfb=45,
                      dbl=26, wmid=135, spread=30),
     "washed in hall reverb, chorus and echo, wide", "an even bigger wall of reverb and doubles"),
    ("Heavy Metal", dict(speed=50, amt=60, drive=40, dist=30, disttype=2, thr=-22, ratio=5, rev=16, revk=0,
                         dbl=26), "gritty hard-clip edge, tight doubles, plate", "metal gang doubles, wider"),
    ("Thrash Metal", dict(speed=50, amt=60, drive=42, dist=34, disttype=5, thr=-24, ratio=6, rev=10, revk=2,
                          dbl=24), "barking, gritty and tight", "shouted gritty doubles"),
    ("Death Metal", dict(speed=40, amt=50, drive=45, dist=40, disttype=3, formant=-0.5, low=2, air=0.5,
                         thr=-24, ratio=6, rev=12, revk=2), "guttural fuzz growl, thick lows", "layered growls"),
    ("Black Metal", dict(speed=40, amt=50, drive=40, dist=36, disttype=3, lofi=15, air=-2, tilt=-1, rev=28,
                         rsize=85, revk=12), "shrieked fuzz in a cold cave reverb", "more shriek layers, more cave"),
    ("Doom Metal", dict(speed=40, amt=50, drive=30, dist=16, disttype=0, low=2, air=-2.5, tilt=-1.5, rev=26,
                        rsize=75, dly=16, dlydiv=6), "slow, heavy and dark with long tails",
     "dark, doubled and heavier"),
    ("Metalcore", dict(speed=70, amt=75, drive=36, dist=28, disttype=5, thr=-22, ratio=5, rev=18, dbl=26),
     "gritty screams and clean hooks, tight doubles", "big gritty doubles for the breakdown"),
    ("Nu Metal", dict(speed=68, amt=70, drive=36, dist=26, disttype=2, thr=-22, ratio=5, rev=14, dly=15,
                      dlydiv=1), "gritty rap-sung edge with 1/16 echo", "gritty doubled chant"),
    ("Post-Hardcore", dict(speed=65, amt=70, drive=38, dist=27, disttype=5, rev=18, dly=16, dbl=22),
     "gritty shouted edge, echo and tight room", "shouted gritty gang doubles"),
    ("Punk Rock", dict(speed=60, amt=65, drive=34, satk=3, rev=10, revk=2, dly=8, dlydiv=0, pres=3),
     "loud, crunchy and close with a slap", "gang doubles, louder"),
    ("Pop Punk", dict(speed=72, amt=80, drive=26, satk=3, air=2.5, rev=14, dly=10, dbl=26),
     "doubled, tight and clear with a bit of crunch", "wide gang doubles"),
    ("Hardcore Punk", dict(speed=50, amt=60, drive=42, dist=30, disttype=5, pres=3.5, rev=8, revk=2, dbl=22),
     "gritty shouted and bone-dry", "gang shouts, gritty and wide"),
    ("Ska Punk", dict(speed=65, amt=75, drive=22, satk=3, rev=14, revk=6, dly=16, dlydiv=3, pres=2.5),
     "spring reverb and eighth echo, bouncy", "echoing doubles on the offbeat"),
    ("Emo Rock", dict(speed=65, amt=75, drive=24, rev=20, dly=16, dbl=22, air=2),
     "emotive with echo and a plate, light crunch", "doubled and wider with more echo"),
    ("J-Rock", dict(speed=70, amt=80, drive=28, air=3, pres=2.5, rev=20, dly=14, dbl=26),
     "bright, fast and clear with tight doubles", "bright, doubled and wide"),
    ("K-Pop Boy Group", dict(speed=85, amt=95, human=10, drive=8, satk=0, ckind=0, air=4, pres=2, rev=18,
                             dly=16, dlydiv=3, dbl=20, ens=8),
     "tight tuning, bright gloss and eighth echoes", "glossy group doubles, wide and bright"),
    ("K-Pop Girl Group", dict(speed=86, amt=95, human=10, drive=8, satk=0, ckind=0, air=4.5, pres=2.5, rev=18,
                              dly=14, dlydiv=3, dbl=20, ens=8),
     "tight tuning, bright sparkle and punch", "sparkling group doubles, wide"),
    ("K-Ballad", dict(speed=60, amt=80, human=30, drive=6, satk=0, ckind=2, air=2.5, rev=28, rsize=70, revk=1,
                      dly=16, dlydiv=6), "natural tuning and a soft, big hall", "doubled softly, bigger hall"),
    ("K-R&B", dict(speed=82, amt=90, human=25, drive=6, satk=0, ckind=2, air=3, rev=22, dly=16, dlydiv=3,
                   low=1), "tight, smooth tuning and silky echoes", "silky doubles and more space"),
    ("K-Trap", dict(speed=98, amt=100, drive=20, satk=1, air=3.5, pres=2.5, rev=14, dly=18, dlydiv=3, thr=-22),
     "hard-tuned, bright and punchy with echoes", "hard-tuned doubles, wide"),
    ("K-Hip-Hop", dict(speed=88, amt=95, drive=18, air=2.5, pres=3, thr=-22, ratio=5, rev=12, dly=16,
                       dlydiv=3), "tight tuning, forward and punchy", "doubled hook chant with echoes"),
]


def leadhook_rows():
    rows = []
    for genre, g, lead_desc, hook_desc in LEADHOOK:
        lead = full_chain(g)
        hook = hook_of(lead, g)
        rows.append((f"{genre} Lead", HQ, f"{genre} lead: {lead_desc}", list(lead.items())))
        rows.append((f"{genre} Hook", HOOKS, f"{genre} hook: {hook_desc}", list(hook.items())))
    return rows


# ---------------------------------------------------------------------------------------
# Rows 176-475: 15 genres x 20 variants.
GENRES = ["Trap", "Drill", "R&B", "Pop", "Afrobeats", "Rage", "Lo-Fi", "Gospel", "Hyperpop", "Reggaeton",
          "Indie", "EDM", "Cinematic", "Phonk", "Neo-Soul"]
VARIANTS = [("Lead", HQ), ("Hook", HOOKS), ("Verse", HQ), ("Ad-Lib", HOOKS), ("Doubles", HOOKS),
            ("Choir", HOOKS), ("Whisper", MOODS), ("Anthem", HOOKS), ("Late Night", MOODS), ("Radio", HQ),
            ("Dark", MOODS), ("Airy", MOODS), ("Wide", CREATIVE), ("Vintage", CREATIVE), ("Dreamy", MOODS),
            ("Gritty", CREATIVE), ("Stacked", HOOKS), ("Intimate", MOODS), ("Club", CREATIVE), ("Live", HQ)]

# The keys every genre row carries, with a fresh instance's values; the genre base and the
# variant recipes change them.
GENRE_COMMON = dict(
    c_on=1, hpf=100, gate=-62, breath=15, plos=40,
    eq_on=1, on_3=1, f_3=250, g_3=-2, q_3=1.2, on_9=1, f_9=3000, g_9=1.5, q_9=1, on_11=1, f_11=7000, g_11=0,
    q_11=1,
    d_on=1, ckind=0, thr=-20, ratio=4, atk=3, rel=100, mkup=4, c2_on=0, ds_on=1, deess=35,
    t_on=1, speed=80, amt=100, human=10, formant=0, octup=0, octdn=0,
    e_on=1, drive=10, satk=0, low=0, pres=1.5, air=2, tilt=0,
    f_on=1, dist=0, disttype=0, lofi=0, cho=0,
    s_on=1, dbl_on=1, dbl=15, dly_on=1, dly=10, dlydiv=3, dlyfb=25, dlytone=4000,
    rev_on=1, rev=16, revk=0, rsize=50, rdamp=50, rpre=20,
    i_on=1, wmid=110, whigh=115, spread=10,
)

GENRE_BASE = {
    "Trap": dict(speed=98, amt=100, drive=14, satk=1, air=4, pres=2.5, thr=-22, ratio=5, rev=14, rsize=35,
                 dly=14, dlydiv=3, dbl=14),
    "Drill": dict(speed=85, amt=95, drive=20, satk=3, air=2, pres=3, low=0.5, thr=-24, ratio=5, atk=1.5,
                  rev=12, rsize=30, revk=2, dly=12, dlydiv=3, dbl=12),
    "R&B": dict(speed=82, amt=90, human=25, drive=6, satk=0, ckind=2, low=1, air=2.5, rev=22, rsize=60,
                dly=16, dlydiv=4, dbl=15, cho=5),
    "Pop": dict(speed=84, amt=95, drive=8, satk=0, air=4, pres=2, c2_on=1, rev=18, dly=12, dlydiv=3, dbl=16),
    "Afrobeats": dict(speed=82, amt=92, human=15, drive=10, satk=1, air=2.5, pres=2, rev=16, dly=16, dlydiv=4,
                      dbl=14),
    "Rage": dict(speed=99, amt=100, drive=40, satk=10, dist=35, disttype=2, air=3, pres=3, thr=-24, ratio=6,
                 rev=14, dly=16, dlydiv=1, dbl=18),
    "Lo-Fi": dict(speed=50, amt=70, human=35, drive=20, satk=1, lofi=40, air=-1, tilt=-0.5, low=1, rev=18,
                  revk=11, dly=12, dlydiv=4, dbl=10, hpf=150, rk_on=1, rkk_1=32, rko_1=1, rkm_1=40),
    "Gospel": dict(speed=60, amt=80, human=35, drive=10, satk=2, low=1, air=2, rev=28, rsize=75, revk=4,
                   dly=10, dlydiv=6, dbl=14),
    "Hyperpop": dict(speed=100, amt=100, drive=20, satk=10, formant=1.5, air=5, pres=3, ens=10, rev=16, dly=14,
                     dlydiv=1, dbl=18),
    "Reggaeton": dict(speed=84, amt=95, drive=12, satk=1, air=3, pres=2.5, rev=14, dly=16, dlydiv=4, dbl=14),
    "Indie": dict(speed=45, amt=60, human=40, drive=15, satk=1, low=0.5, air=1.5, rev=20, revk=3, dly=12,
                  dlydiv=4, dbl=16),
    "EDM": dict(speed=88, amt=100, drive=12, satk=0, air=4, pres=2, rev=26, rsize=70, revk=1, dly=14,
                dlydiv=3, dbl=16, c2_on=1),
    "Cinematic": dict(speed=50, amt=70, human=30, drive=6, satk=0, ckind=2, low=1, air=2, rev=34, rsize=85,
                      revk=1, rpre=40, dly=12, dlydiv=6, dbl=12),
    "Phonk": dict(speed=86, amt=90, drive=30, satk=1, lofi=35, air=-1, tilt=-1, low=2, pres=1, rev=16,
                  revk=15, dly=14, dlydiv=4, dbl=14),
    "Neo-Soul": dict(speed=55, amt=70, human=40, drive=12, satk=1, ckind=2, low=2, air=1.5, tilt=-0.5, rev=22,
                     revk=3, dly=10, dlydiv=4, dbl=12),
}

# Variant recipes: ("set", {...}), ("add", {...}), ("scale", {...}), ("max", {...}), ("min", {...}).
HARM3 = dict(h_on=1, hon_1=1, hon_2=1, hon_3=1, hint_1=2, hint_2=4, hint_3=-3, hlev_1=-8, hlev_2=-8,
             hlev_3=-10, hmix=80)
HARM2 = dict(h_on=1, hon_1=1, hon_2=1, hint_1=2, hint_2=4, hlev_1=-9, hlev_2=-9, hmix=75)
VARIANT_RECIPES = {
    "Lead": [("min", dict(dbl=30, wmid=120))],
    "Hook": [("add", dict(dbl=18, wmid=25, whigh=25, rev=6, dly=5, air=0.5, spread=12))],
    "Verse": [("add", dict(dbl=-5, rev=-3, dly=-3)), ("max", dict(dbl=0, dly=0))],
    "Ad-Lib": [("set", dict(hpf=180, dly=28, dlydiv=3, dlyfb=35, dbl=0, wmid=90)), ("scale", dict(rev=0.8)),
               ("add", dict(pres=1.5))],
    "Doubles": [("set", dict(dbl_on=1, dbl=55, wmid=140, von_1=1, von_2=1, von_3=1, von_4=1))],
    "Choir": [("set", HARM3), ("add", dict(rev=8)), ("set", dict(wmid=140))],
    "Whisper": [("set", dict(drive=5, dist=0, breath=8, deess=45, thr=-26, dbl=8, hpf=140)),
                ("min", dict(rev=14, air=4)), ("add", dict(low=-1))],
    "Anthem": [("set", dict(rsize=80, dbl=45, wmid=150, whigh=160, spread=35)), ("max", dict(rev=32))],
    "Late Night": [("min", dict(air=1, tilt=0)), ("add", dict(tilt=-0.5, low=1)), ("max", dict(rev=24)),
                   ("set", dict(dly=16, dlydiv=6))],
    "Radio": [("set", dict(c2_on=1, c2kind=2, thr2=-16, ratio2=2, ds_on=1, lofi=0, deess2=25)),
              ("max", dict(deess=35)), ("add", dict(thr=-2))],
    "Dark": [("set", dict(air=-3, tilt=-1)), ("add", dict(pres=-1, low=1.5))],
    "Airy": [("set", dict(air=5, tilt=1, breath=18)), ("add", dict(pres=1))],
    "Wide": [("set", dict(dbl_on=1, dbl=45, wmid=160, whigh=170, spread=45, i_on=1))],
    "Vintage": [("set", dict(satk=1, hpf=150)), ("max", dict(drive=24, lofi=32)), ("add", dict(rev=4))],
    "Dreamy": [("set", dict(rsize=85, cho=18, shim=20, dly=22, dlydiv=6)), ("max", dict(rev=38))],
    "Gritty": [("set", dict(f_on=1, disttype=5, distdrv=60)), ("max", dict(dist=35, drive=40))],
    "Stacked": [("set", HARM2), ("set", dict(dbl=40, wmid=145, spread=30))],
    "Intimate": [("set", dict(rev=10, dly=6, dbl=0, wmid=100, spread=0, dist=0, thr=-24, breath=12)),
                 ("min", dict(drive=12))],
    "Club": [("set", dict(dly=20, dlydiv=3, dlyfb=35)), ("max", dict(rev=26, air=2.5, tilt=0))],
    "Live": [("set", dict(gate=-58, thr=-22, ratio=4)), ("min", dict(rev=14, dly=10, dbl=20))],
}

# Where a genre needs its own take on a variant.
GENRE_VARIANT_OVERRIDES = {
    ("Trap", "Lead"): dict(rev=14),
    ("Gospel", "Verse"): dict(rev=26),
    ("Drill", "Hook"): dict(rev=16),
    ("Indie", "Hook"): dict(spread=30),
    ("Hyperpop", "Hook"): dict(octup=25),
    ("Lo-Fi", "Airy"): dict(lofi=32, rkm_1=30),
    ("Lo-Fi", "Radio"): dict(rkm_1=25),
    ("Phonk", "Radio"): dict(dist=0),
    ("Rage", "Intimate"): dict(dist=0, drive=12),
    ("Rage", "Whisper"): dict(dist=0),
    ("Rage", "Late Night"): dict(air=1, dist=20),
    ("Rage", "Radio"): dict(dist=20),
    ("Hyperpop", "Late Night"): dict(air=1),
    ("Cinematic", "Live"): dict(rev=18),
    ("Gospel", "Live"): dict(rev=18),
}

GENRE_LEAD_DESC = {
    "Trap": "Trap: hard-tuned and bright, with tight space, for the main vocal",
    "Drill": "Drill: tight tuning, hard compression and a small room for cold verses",
    "R&B": "R&B: smooth, tight tuning with a silky plate and soft dotted echo",
    "Pop": "Pop: tight and bright, two compressors and a polished plate",
    "Afrobeats": "Afrobeats: warm, tight-tuned lead with a bouncy dotted echo",
    "Rage": "Rage: hard-tuned, gritty and distorted lead with 1/16 echo",
    "Lo-Fi": "Lo-Fi: dusty tape lead, soft top, natural tuning",
    "Gospel": "Gospel: natural, soulful lead in a church reverb",
    "Hyperpop": "Hyperpop: hard-tuned, pitched-up and bright, glossy and loud",
    "Reggaeton": "Reggaeton: tight-tuned lead with a dotted echo and a clear top",
    "Indie": "Indie: natural, loose lead with a chamber and a little tape",
    "EDM": "EDM: fast-tuned, bright lead in a big hall for the drop",
    "Cinematic": "Cinematic: natural voice in a long, spacious hall",
    "Phonk": "Phonk: tight-tuned, dusty and saturated lead with a soft top",
    "Neo-Soul": "Neo-Soul: natural, warm lead with a chamber and tape warmth",
}
VARIANT_DESC = {
    "Hook": "lifted hook, fuller and roomier than the lead",
    "Verse": "drier, closer verse vocal that leaves room for the hook",
    "Ad-Lib": "thin, forward ad-libs with eighth-note echo throws",
    "Doubles": "doubled vocal spread left and right",
    "Choir": "three-voice harmony choir around the lead",
    "Whisper": "soft, breathy whisper kept close and clean",
    "Anthem": "big, wide anthem vocal in a large space",
    "Late Night": "mellow late-night tone with a soft top and long tail",
    "Radio": "radio-ready polish, two compressors and firm de-essing",
    "Dark": "darker, murky take with a rolled-off top",
    "Airy": "airy, bright top that floats over the beat",
    "Wide": "wide stereo spread from doubler and imager",
    "Vintage": "vintage tape colour, warm and a little worn",
    "Dreamy": "dreamy wash of reverb, chorus and shimmer",
    "Gritty": "gritty, distorted edge for the loud parts",
    "Stacked": "stacked harmonies, doubled and wide",
    "Intimate": "intimate and close, little reverb, no spread",
    "Club": "club version with tempo delay and a roomy tail",
    "Live": "stage-safe live chain, gated and firmly compressed",
}


def apply_recipe(v, ops):
    for op, d in ops:
        for k, x in d.items():
            if op == "set":
                v[k] = x
            elif op == "add":
                v[k] = v.get(k, 0) + x
            elif op == "scale":
                v[k] = round(v.get(k, 0) * x, 2)
            elif op == "max":
                v[k] = max(v.get(k, x), x)
            elif op == "min":
                v[k] = min(v.get(k, x), x)


def genre_rows():
    rows = []
    for genre in GENRES:
        base = merged(GENRE_COMMON, GENRE_BASE[genre])
        lead = None
        for variant, cat in VARIANTS:
            v = dict(base)
            if variant in ("Hook", "Verse"):
                v = dict(lead)
            apply_recipe(v, VARIANT_RECIPES[variant])
            v.update(GENRE_VARIANT_OVERRIDES.get((genre, variant), {}))
            if variant == "Lead":
                lead = dict(v)
            desc = GENRE_LEAD_DESC[genre] if variant == "Lead" else f"{genre}: {VARIANT_DESC[variant]}"
            rows.append((f"{genre} {variant}", cat, desc, list(v.items())))
    return rows


# ---------------------------------------------------------------------------------------
# Rows written out one by one: (name, category, description, [(key, value), ...]).
def kv(s):
    """'a=1 b=-2.5' -> [(a, 1.0), (b, -2.5)]; a key may repeat (rack slots)."""
    out = []
    for tok in s.split():
        k, x = tok.split("=")
        out.append((k, float(x)))
    return out


def rack(slot, kind, mix=100, a=None, b=None, c=None, switch=True):
    """One rack slot's block of keys. Synth & Vintage rows open every slot's block with the
    rack switch; other rows give it once."""
    s = (f"rk_on=1 " if switch else "") + f"rkk_{slot}={kind} rko_{slot}=1 rkm_{slot}={mix}"
    for knob, val in (("a", a), ("b", b), ("c", c)):
        if val is not None:
            s += f" rk{knob}_{slot}={val}"
    return s + " "


D = 1.0 / 18.0  # one step of the note-division knob table
SYNTH_ROWS = [
    ("Talk Box R&B Lead", "Talk-box R&B lead: formant filter and auto-wah on a tuned voice",
     "speed=90 amt=95 " + rack(1, 13, 80, 0.6, 0.5, 0.4) + rack(2, 20, 60, 0.5, 0.6) + "rev=16 dly=10"),
    ("Robot Choir Hook", "Vocoder choir hook, hard-tuned, with chorus and three harmony voices",
     "speed=100 amt=100 " + rack(1, 30, 85, 0.5, 0.6) + rack(2, 27, 50, 0.4, 0.5)
     + "h_on=1 hon_1=1 hon_2=1 hon_3=1 rev=26"),
    ("Chrome Robot Vocal", "Shiny hard-tuned robot voice from a ring modulator and comb filter",
     "speed=100 amt=100 " + rack(1, 2, 45, 0.45, 0.5) + rack(2, 4, 40, 0.5, 0.4) + "air=3 rev=14"),
    ("Synthwave Vocoder Hook", "80s synthwave vocoder hook with chorus, gated reverb and echo",
     "speed=95 amt=100 " + rack(1, 30, 80, 0.5, 0.5) + rack(2, 27, 60, 0.5, 0.5)
     + "revk=8 rev=26 dly=18 dlydiv=3 dlyfb=35"),
    ("Dalek Monotone", "Flat, metallic sci-fi monotone: ring mod and a touch of bitcrush",
     "speed=100 amt=100 " + rack(1, 2, 70, 0.3, 0.6) + rack(2, 6, 30, 0.5, 0.4) + "formant=-1 rev=10"),
    ("Spaceship PA", "Tinny onboard announcement: band-limited, comb-filtered, metal room",
     "speed=70 hpf=400 lofi=35 " + rack(1, 4, 50, 0.6, 0.5) + "revk=11 rev=22 rsize=30 air=-1 low=-3"),
    ("Leslie Soul", "Soul vocal through a spinning rotary speaker, warm and round",
     "speed=60 amt=80 " + rack(1, 29, 70, 0.55, 0.5) + "low=1.5 drive=18 satk=2 rev=20"),
    ("Gospel Organ Vocal", "Organ-like gospel voice: rotary speaker, harmonies and a church",
     "speed=60 amt=80 " + rack(1, 29, 55, 0.4, 0.5)
     + "h_on=1 hon_1=1 hon_2=1 hon_3=1 revk=4 rev=30 rsize=75 low=1"),
    ("Psychedelic Rotor", "Psychedelic swirl from rotary speaker and phaser with echo",
     "speed=50 amt=70 " + rack(1, 29, 70, 0.6, 0.5) + rack(2, 28, 60, 0.5, 0.6) + "pha=15 dly=20 rev=24"),
    ("Granular Dream", "Granular cloud around the voice in a long, dreamy hall",
     "speed=60 " + rack(1, 31, 55, 0.5, 0.6, 0.5) + "revk=1 rev=36 rsize=85 shim=15 dly=16"),
    ("Frozen Ambient Pad", "Voice frozen into an ambient pad: granular hold and shimmer hall",
     "speed=60 " + rack(1, 31, 70, 0.7, 0.4, 0.6) + "revk=13 rev=45 rsize=95 shim=30 hpf=150"),
    ("Hyperpop Granular Glitch", "Hard-tuned hyperpop glitch: granular, stutter and bitcrush",
     "speed=100 amt=100 formant=1 " + rack(1, 31, 50, 0.4, 0.6) + rack(2, 23, 45, 7 * D, 0.5)
     + rack(3, 6, 30, 0.5, 0.5) + "air=4"),
    ("Octave Swarm Ad-Lib", "Ad-lib swarm: octave up and down layers spread wide with echo",
     "speed=95 octup=35 octdn=35 dbl=50 spread=45 hpf=180 dly=24 dlydiv=3 rev=18"),
    ("Vinyl Crooner", "Old-record crooner: vinyl crackle, warm tube and a soft plate",
     "speed=40 amt=60 " + rack(1, 32, 60, 0.6, 0.5) + "satk=2 drive=14 low=1.5 air=-1 rev=22"),
    ("Cassette Bedroom Pop", "Bedroom pop off a worn cassette: wobble, hiss and soft tape",
     "speed=70 lofi=40 " + rack(1, 32, 50, 0.5, 0.6) + "satk=1 drive=16 cho=12 rev=18 air=-0.5"),
    ("Lo-Fi Hip-Hop Vocal", "Dusty lo-fi hip-hop vocal, tape crunch and a soft top",
     "speed=60 lofi=45 satk=1 drive=22 air=-1.5 tilt=-1 hpf=160 rev=14 dly=12 dlydiv=4"),
    ("Answering Machine Intro", "Answering-machine message: narrow, crushed and a bit wobbly",
     "t_on=0 hpf=450 lofi=70 " + rack(1, 6, 40, 0.6, 0.5) + "air=-4 low=-4 rev=4 dly=0"),
    ("VHS Memory", "Faded VHS soundtrack voice: tape age, chorus wobble, soft hall",
     "speed=60 lofi=35 " + rack(1, 32, 55, 0.5, 0.5) + "cho=15 rev=26 air=-1"),
    ("Haunted Record", "Ghostly old record: dark vinyl, reversed swells and a cave",
     "speed=45 lofi=30 " + rack(1, 32, 70, 0.7, 0.6) + rack(2, 7, 35, 0.5, 0.5)
     + "air=-3 tilt=-1.5 revk=12 rev=34 rsize=85 revrev=25"),
    ("Talk Box Funk", "Funky talk-box voice: formant filter, auto-wah and compression",
     "speed=95 amt=100 " + rack(1, 13, 85, 0.5, 0.5) + rack(2, 20, 70, 0.6, 0.6) + rack(3, 26, 60, 0.5, 0.5)
     + "dly=8 dlydiv=1"),
]

# The rest of a Synth & Vintage chain: cleanup, dynamics and room that suit an effect voice.
SYNTH_FILL = "hpf=120 thr=-20 ratio=3.5 deess=35 rsize=55 rdamp=50 dlyfb=30 wmid=115 spread=15"


def synth_values(text):
    vals = kv(text)
    have = {k for k, _ in vals}
    for k, x in kv(SYNTH_FILL):
        if len(vals) >= 16:
            break
        if k not in have:
            vals.append((k, x))
    return vals


HQ_ROWS = [
    ("HQ One-Stop Vocal", "Balanced all-round chain: tight tune, clean dynamics, plate and echo",
     dict(speed=82, amt=95, drive=12, air=2.5, rev=16, dly=16)),
    ("HQ Rap Lead", "Upfront rap lead: hard-hitting compression, bone-dry and present",
     dict(speed=82, amt=90, thr=-24, ratio=5, atk=1.5, pres=3, drive=18, rev=8, dly=6, dlydiv=3)),
    ("HQ R&B Lead", "Silky R&B lead: tight tuning, smooth de-essing, plate and dotted echo",
     dict(speed=84, amt=92, human=25, ckind=2, drive=6, low=1, air=2.5, rev=22, dly=16, deess=45)),
    ("HQ Pop Lead", "Polished pop lead: tight tuning, bright top and two compressors",
     dict(speed=86, amt=95, drive=8, air=4, pres=2, rev=18, dly=12)),
    ("HQ EDM Lead", "Festival lead: fast tune, bright top and a big hall for drops",
     dict(speed=90, amt=100, drive=10, air=4.5, rev=26, rsize=75, revk=1, dly=14)),
    ("HQ Natural Singer", "Natural singer: light tuning, gentle compression and a soft room",
     dict(speed=45, amt=60, human=40, ckind=2, drive=6, rev=16, dly=6)),
    ("HQ Melodic Trap", "Melodic trap lead: hard-tuned, bright, a short room and echoes",
     dict(speed=97, amt=100, drive=14, air=4, pres=2.5, rev=14, dly=16)),
]


def hq_rows():
    keys = ("c_on hpf gate breath eq_on on_3 f_3 g_3 q_3 on_9 f_9 g_9 q_9 on_11 f_11 g_11 q_11 d_on ckind thr "
            "ratio atk rel mkup c2_on c2kind thr2 ratio2 ds_on deess t_on speed amt human e_on drive satk low pres "
            "air f_on s_on dbl dly dlydiv dlyfb rev revk rsize rdamp i_on wmid spread").split()
    base = merged(GENRE_COMMON, dict(c2_on=1, c2kind=2, thr2=-16, ratio2=2, satk=1, revk=0, rsize=50))
    rows = []
    for name, desc, g in HQ_ROWS:
        v = merged(base, g)
        rows.append((name, HQ, desc, [(k, v[k]) for k in keys]))
    return rows


# ---------------------------------------------------------------------------------------
# Second Signature Styles block (rows 503-582): group base + traits + overrides.
SIG2_KEYS = ("t_on speed amt human formant shift octup octdn e_on drive satk low pres air tilt f_on dist lofi "
             "cho pha d_on ckind thr ratio atk rel mkup ds_on deess s_on dbl dly dlydiv dlyfb rev revk rsize "
             "rdamp rpre i_on wmid spread").split()
SIG2_BASE = {
    "mtrap": dict(t_on=1, speed=92, amt=98, human=5, formant=0, shift=0, octup=0, octdn=0, e_on=1, drive=12,
                  satk=1, low=0.5, pres=2, air=3, tilt=0, f_on=1, dist=0, lofi=0, cho=0, pha=0, d_on=1,
                  ckind=1, thr=-22, ratio=4, atk=3, rel=100, mkup=4, ds_on=1, deess=35, s_on=1, dbl=18, dly=18,
                  dlydiv=3, dlyfb=30, rev=18, revk=0, rsize=45, rdamp=50, rpre=20, i_on=1, wmid=120, spread=15),
    "street": dict(t_on=1, speed=84, amt=90, human=10, formant=0, shift=0, octup=0, octdn=0, e_on=1, drive=16,
                   satk=3, low=0.5, pres=3, air=2, tilt=0, f_on=1, dist=0, lofi=0, cho=0, pha=0, d_on=1,
                   ckind=1, thr=-24, ratio=5, atk=1.5, rel=80, mkup=5, ds_on=1, deess=35, s_on=1, dbl=12, dly=10,
                   dlydiv=3, dlyfb=25, rev=12, revk=2, rsize=30, rdamp=55, rpre=10, i_on=1, wmid=105, spread=8),
    "rage": dict(t_on=1, speed=99, amt=100, human=0, formant=0, shift=0, octup=0, octdn=0, e_on=1, drive=45,
                 satk=10, low=0.5, pres=3, air=3, tilt=0, f_on=1, dist=38, lofi=0, cho=0, pha=0, d_on=1, ckind=1,
                 thr=-24, ratio=6, atk=1, rel=70, mkup=6, ds_on=1, deess=30, s_on=1, dbl=20, dly=12, dlydiv=1,
                 dlyfb=25, rev=14, revk=2, rsize=35, rdamp=50, rpre=10, i_on=1, wmid=125, spread=15),
    "moody": dict(t_on=1, speed=84, amt=92, human=20, formant=0, shift=0, octup=0, octdn=0, e_on=1, drive=6,
                  satk=0, low=1, pres=1, air=1.5, tilt=-0.5, f_on=1, dist=0, lofi=0, cho=6, pha=0, d_on=1,
                  ckind=2, thr=-22, ratio=3.5, atk=5, rel=140, mkup=4, ds_on=1, deess=45, s_on=1, dbl=15, dly=16,
                  dlydiv=4, dlyfb=35, rev=26, revk=15, rsize=65, rdamp=60, rpre=30, i_on=1, wmid=120, spread=15),
    "pop": dict(t_on=1, speed=86, amt=95, human=10, formant=0, shift=0, octup=0, octdn=0, e_on=1, drive=8,
                satk=0, low=0, pres=2, air=4, tilt=0.5, f_on=1, dist=0, lofi=0, cho=0, pha=0, d_on=1, ckind=0,
                thr=-22, ratio=4, atk=3, rel=90, mkup=4, ds_on=1, deess=40, s_on=1, dbl=18, dly=12, dlydiv=3,
                dlyfb=25, rev=18, revk=0, rsize=45, rdamp=45, rpre=25, i_on=1, wmid=120, spread=15),
    "reggaeton": dict(t_on=1, speed=85, amt=95, human=10, formant=0, shift=0, octup=0, octdn=0, e_on=1, drive=12,
                      satk=1, low=0.5, pres=2.5, air=3, tilt=0, f_on=1, dist=0, lofi=0, cho=0, pha=0, d_on=1,
                      ckind=1, thr=-22, ratio=4, atk=3, rel=90, mkup=4, ds_on=1, deess=38, s_on=1, dbl=16, dly=20,
                      dlydiv=4, dlyfb=35, rev=16, revk=0, rsize=40, rdamp=50, rpre=20, i_on=1, wmid=120, spread=15),
    "femrap": dict(t_on=1, speed=84, amt=90, human=10, formant=0, shift=0, octup=0, octdn=0, e_on=1, drive=14,
                   satk=3, low=0, pres=3, air=3, tilt=0, f_on=1, dist=0, lofi=0, cho=0, pha=0, d_on=1, ckind=1,
                   thr=-24, ratio=5, atk=1.5, rel=80, mkup=5, ds_on=1, deess=40, s_on=1, dbl=14, dly=12, dlydiv=3,
                   dlyfb=25, rev=12, revk=2, rsize=30, rdamp=50, rpre=10, i_on=1, wmid=110, spread=10),
    "silky": dict(t_on=1, speed=80, amt=88, human=25, formant=0, shift=0, octup=0, octdn=0, e_on=1, drive=5,
                  satk=0, low=1, pres=1.5, air=3, tilt=0, f_on=1, dist=0, lofi=0, cho=5, pha=0, d_on=1, ckind=2,
                  thr=-21, ratio=3, atk=6, rel=150, mkup=4, ds_on=1, deess=45, s_on=1, dbl=16, dly=16, dlydiv=4,
                  dlyfb=30, rev=22, revk=0, rsize=55, rdamp=55, rpre=25, i_on=1, wmid=120, spread=15),
    "power": dict(t_on=1, speed=55, amt=70, human=35, formant=0, shift=0, octup=0, octdn=0, e_on=1, drive=10,
                  satk=2, low=1, pres=2, air=2.5, tilt=0, f_on=1, dist=0, lofi=0, cho=0, pha=0, d_on=1, ckind=2,
                  thr=-20, ratio=3.5, atk=6, rel=140, mkup=4, ds_on=1, deess=38, s_on=1, dbl=14, dly=12, dlydiv=6,
                  dlyfb=30, rev=30, revk=1, rsize=75, rdamp=50, rpre=35, i_on=1, wmid=115, spread=12),
    "intimate": dict(t_on=1, speed=70, amt=80, human=30, formant=0, shift=0, octup=0, octdn=0, e_on=1, drive=6,
                     satk=0, low=1, pres=1, air=2, tilt=0, f_on=1, dist=0, lofi=0, cho=0, pha=0, d_on=1, ckind=2,
                     thr=-24, ratio=3, atk=8, rel=160, mkup=5, ds_on=1, deess=45, s_on=1, dbl=8, dly=8, dlydiv=4,
                     dlyfb=25, rev=14, revk=14, rsize=30, rdamp=60, rpre=10, i_on=1, wmid=100, spread=5),
    "country": dict(t_on=1, speed=55, amt=75, human=35, formant=0, shift=0, octup=0, octdn=0, e_on=1, drive=12,
                    satk=1, low=1, pres=2, air=2.5, tilt=0, f_on=1, dist=0, lofi=0, cho=0, pha=0, d_on=1, ckind=2,
                    thr=-20, ratio=3.5, atk=5, rel=120, mkup=4, ds_on=1, deess=35, s_on=1, dbl=16, dly=12,
                    dlydiv=0, dlyfb=20, rev=20, revk=0, rsize=50, rdamp=50, rpre=25, i_on=1, wmid=115, spread=12),
}

SIG2 = [
    ("Atlanta Trap Auto-Tune", "mtrap", "", dict(speed=99, amt=100),
     "Hard-tuned trap lead, bright top, tight room and eighth echoes"),
    ("Houston Psychedelic Trap", "mtrap", "", dict(pha=22, cho=10, dly=22, rev=22, air=2),
     "Swirling psychedelic trap voice, phaser, long echoes"),
    ("Toronto Dark Melodic", "street", "dark", dict(speed=86, dly=14, rev=16),
     "Moody melodic rap, murky top, tight-tuned, short room"),
    ("Classic Robot Tune", "mtrap", "", dict(speed=100, amt=100, human=0),
     "The classic hard-tuned robotic effect on a sung lead"),
    ("Cold Robotic Heartbreak", "mtrap", "", dict(speed=100, amt=100, air=2, rev=24, revk=7, dly=20),
     "Cold, robotic heartbreak tone: hard-tuned, 80s digital plate"),
    ("Atlanta Rage Distortion", "rage", "", dict(dist=45),
     "Hard-tuned rage vocal slammed through hard-clip distortion"),
    ("Atlanta Elastic Melodic", "mtrap", "", dict(speed=90, human=15, dly=20),
     "Elastic melodic trap flow, tight tuning with echo trails"),
    ("Houston Floaty Hooks", "mtrap", "", dict(rev=28, rsize=65, dly=22, dbl=28, wmid=140),
     "Floaty hooks in a wide plate with long echo throws"),
    ("Atlanta Street Melodic", "street", "", dict(speed=88),
     "Street melodic rap, tight-tuned, punchy and close"),
    ("Atlanta Silky Trap", "mtrap", "", dict(speed=88, drive=6, human=15, rev=20),
     "Silky melodic trap, smooth tuning and a soft plate"),
    ("Philly Fast-Tune Melodic", "mtrap", "", dict(speed=99, amt=100, pres=3),
     "Fast, hard-tuned melodic rap with forward presence"),
    ("Chicago Emo Freestyle", "mtrap", "", dict(speed=95, drive=18, rev=22, dly=20),
     "Emo freestyle voice: tuned, slightly raw, echo trails"),
    ("Melodic Pop-Trap Polish", "mtrap", "", dict(air=4, dbl=22, rev=20),
     "Polished pop-trap lead, bright top and tight tuning"),
    ("Louisville Trapsoul", "moody", "", dict(rev=28, dly=20),
     "Trapsoul lead, smooth tuning, long plate and soft echoes"),
    ("Toronto Moody R&B", "moody", "dark", dict(rev=30, dly=18),
     "Moody R&B in a dark plate with soft, long echoes"),
    ("Compton Melodic", "mtrap", "", dict(speed=88, drive=14, rev=16, dly=14),
     "West-coast melodic rap, tuned, smooth and punchy"),
    ("Florida Soul-Trap", "mtrap", "", dict(speed=86, human=15, drive=6, low=1, rev=22),
     "Soulful trap singing, tight tuning and a warm plate"),
    ("Baton Rouge Raw Melodic", "street", "raw", dict(speed=86, dist=26),
     "Raw melodic rap: gritty edge, tight tuning, close room"),
    ("Chicago Melodic Drill", "street", "", dict(speed=86, dly=12, rev=10),
     "Melodic drill flow, tuned and cold, tight room"),
    ("Atlanta Rage Clip", "rage", "", dict(dist=40, drive=50),
     "Clipped rage vocal: hard-tuned, gritty and loud"),
    ("Portland Rage Layers", "rage", "", dict(dbl=30, wmid=140, dly=14),
     "Layered rage vocal, distorted and hard-tuned"),
    ("Atlanta Dark Haze", "rage", "dark", dict(rev=24, dly=16),
     "Hazy, murky rage vocal: hard-tuned and distorted"),
    ("NY Bouncy Hard-Tune", "mtrap", "", dict(speed=99, amt=100, dly=14),
     "Bouncy hard-tuned rap vocal, bright and punchy"),
    ("Bronx Melodic Drill", "mtrap", "", dict(speed=88, thr=-24, rev=12, dly=16),
     "Melodic drill singing: tight tuning, cold and echoing"),
    ("Emotional R&B-Rap", "mtrap", "rap", dict(speed=88, human=15, drive=6),
     "Emotional R&B-rap, tuned and tight, upfront"),
    ("Florida Soulful Melodic", "street", "", dict(speed=86, human=15, low=1, rev=16),
     "Soulful melodic rap, warm, tuned and close"),
    ("Chicago Clean Melodic", "street", "", dict(speed=86, drive=8, air=2.5),
     "Clean melodic rap: tuned, clear and compact"),
    ("Memphis Laid-Back Flow", "street", "", dict(speed=80, human=20, drive=12, rev=14, dly=12),
     "Laid-back flow with loose tuning and a short room"),
    ("Atlanta Trio Hook Voice", "street", "", dict(speed=88, dbl=30, wmid=135, dly=18),
     "Trio hook voice, doubled wide with eighth echoes"),
    ("Atlanta Trio Punch", "street", "", dict(thr=-26, ratio=6, pres=3.5),
     "Punchy trio verse voice, hard compression, upfront"),
    ("Atlanta Trio Smooth Flow", "street", "", dict(speed=82, human=15, drive=10, rev=14),
     "Smooth trio flow, tuned lightly, close and warm"),
    ("New Orleans Raspy Tune", "street", "rasp", dict(speed=92, dist=28),
     "Raspy tuned rap voice with a gritty edge"),
    ("Atlanta Animated Rap", "street", "", dict(pres=3.5, dly=16, dlydiv=1),
     "Animated rap voice, bouncy 1/16 echo and forward mids"),
    ("Atlanta Deep Drawl", "street", "baritone", dict(formant=-1.5, low=2, rev=12),
     "Deep southern drawl, heavy lows, slow and close"),
    ("Miami Boss Voice", "street", "", dict(low=2, formant=-0.5, drive=18),
     "Big boss rap voice, thick lows and hard compression"),
    ("Queens 2000s Sing-Rap", "street", "", dict(speed=84, rev=14, dly=12, dbl=18),
     "2000s sing-rap: tuned hooks, punchy verses"),
    ("Memphis Crunk to Trap", "street", "", dict(speed=88, drive=22, dly=16, dlydiv=1),
     "Crunk energy into trap: loud, tuned, 1/16 echo"),
    ("90s Memphis Raw", "street", "raw", dict(lofi=20, dist=26, speed=84),
     "Raw 90s Memphis tape voice, gritty and dusty"),
    ("Pittsburgh Laid-Back Melodic", "mtrap", "", dict(speed=86, human=15, rev=22, dly=18),
     "Laid-back melodic rap, tuned, plate and echo"),
    ("Bronx Melodic Hooks", "mtrap", "", dict(dbl=28, wmid=140, dly=20, rev=20),
     "Melodic hook voice doubled wide with echoes"),
    ("Virginia Producer Ad-Libs", "street", "", dict(hpf=180, dly=22, dlydiv=3, dbl=10),
     "Producer-tag ad-libs: thin, forward, with eighth echoes"),
    ("Virginia Falsetto", "pop", "falsetto", dict(speed=84, rev=22, dly=14),
     "Pop falsetto, bright, tight-tuned with a soft plate"),
    ("Toronto 80s R&B-Pop", "moody", "", dict(revk=7, rev=26, cho=10, air=2),
     "80s-style R&B-pop: digital plate, chorus, soft echoes"),
    ("Atlanta Smoky R&B", "moody", "", dict(drive=10, satk=1, rev=24),
     "Smoky R&B lead, warm tape and a long plate"),
    ("Virginia Polished R&B", "moody", "", dict(air=2.5, rev=22, dly=18),
     "Polished R&B vocal, tight tuning and echoing plate"),
    ("Toronto Melodic R&B", "moody", "", dict(rev=24, dly=20),
     "Melodic R&B lead, long plate and soft dotted echoes"),
    ("Atlanta Silky R&B Lead", "moody", "", dict(air=2.5, rev=22, dly=16),
     "Silky R&B lead, smooth de-essing and a soft plate"),
    ("Canadian Bright Pop", "pop", "bright", dict(air=4.5),
     "Bright pop lead, tight tuning and an airy top"),
    ("Sensual R&B Falsetto", "moody", "falsetto", dict(rev=28),
     "Sensual falsetto in a warm plate with long echoes"),
    ("Intimate Dark R&B", "moody", "dark", dict(drive=4, rev=22, dly=16),
     "Intimate, murky R&B, soft and close with echoes"),
    ("Puerto Rico Reggaeton Trap", "reggaeton", "", dict(dly=22),
     "Reggaeton-trap lead, tight tuning and dotted echo"),
    ("LA Pop-Rap Sheen", "pop", "rap", dict(air=4, rev=16),
     "Pop-rap sheen: bright, tuned and upfront"),
    ("Memphis Falsetto Pop", "pop", "falsetto", dict(air=4),
     "Falsetto pop, bright and tight-tuned with a plate"),
    ("Memphis Female Rap", "femrap", "", dict(drive=18),
     "Confident rap lead, punchy and upfront"),
    ("Atlanta Female Rap Lead", "femrap", "", dict(air=3.5, dly=16),
     "Glossy rap lead, bright top and eighth echoes"),
    ("St. Louis Raw Rap", "femrap", "raw", dict(),
     "Raw rap voice with gritty edge and hard compression"),
    ("Queens Sharp Rap Lead", "femrap", "", dict(pres=4, thr=-26),
     "Sharp, cutting rap lead, bright mids, tight room"),
    ("Bronx Loud Rap", "femrap", "", dict(thr=-27, ratio=6, drive=20),
     "Loud rap lead, slammed compression, in your face"),
    ("Houston Female Rap", "femrap", "", dict(low=1, dly=16, dlydiv=4),
     "Rap lead with thick lows and dotted echo"),
    ("Bronx Soft-Spoken Drill", "femrap", "", dict(drive=8, rev=10, thr=-22),
     "Soft-spoken drill voice, cold and close"),
    ("Silky Alt-R&B Air", "silky", "", dict(air=4, tilt=1),
     "Silky alt-R&B with an airy, breathy top"),
    ("Atlanta Laid-Back R&B", "silky", "", dict(speed=78, rev=20),
     "Laid-back R&B lead, smooth tuning and a soft plate"),
    ("Late-90s Silky R&B", "silky", "", dict(rev=24, cho=8),
     "Late-90s silky R&B, chorus sheen and a soft plate"),
    ("LA Breathy Alt-R&B", "silky", "", dict(air=3.5, rev=24, dly=18),
     "Breathy alt-R&B floating on echoes and a plate"),
    ("Bay Area Modern R&B", "silky", "", dict(speed=82, rev=20),
     "Modern R&B lead, tight tuning, clean and smooth"),
    ("Organic Soul (No Tune)", "silky", "", dict(t_on=0, speed=40, amt=20, human=50, satk=1, drive=8),
     "Untuned soul lead, warm tape, soft plate and echo"),
    ("Lagos Afro-Soul", "silky", "", dict(speed=82, dly=16, low=1.5),
     "Afro-soul lead, warm lows, dotted echo and plate"),
    ("Nashville-to-Pop Polish", "pop", "", dict(speed=84, satk=1, drive=10),
     "Country-born pop polish, bright and tight"),
    ("Airy Pop Stacks", "pop", "bright", dict(dbl=32, wmid=145, spread=30),
     "Airy pop lead stacked wide, bright and tight"),
    ("Houston Power Vocal", "power", "", dict(),
     "Power vocal in a big hall, natural tuning"),
    ("Barbados Island Pop", "pop", "", dict(dly=16, dlydiv=4),
     "Island pop lead with dotted echo and a bright top"),
    ("Whisper-Close Pop", "intimate", "", dict(drive=4, rev=12),
     "Whisper-close pop vocal, breathy and soft"),
    ("Gen-Z Pop-Rock", "pop", "", dict(drive=18, satk=3, air=3.5),
     "Pop-rock lead, tight tuning with a crunchy edge"),
    ("London Disco-Pop", "pop", "", dict(dly=16, rev=22, cho=8),
     "Disco-pop lead, bright, with echo and shine"),
    ("Raspy Rock-Pop", "pop", "", dict(dist=26, drive=30, satk=3, air=3),
     "Raspy rock-pop lead, gritty edge, bright top"),
    ("Dark Alt-Pop", "pop", "dark", dict(rev=22, dly=16),
     "Dark alt-pop, murky top, tight tuning and echoes"),
    ("Country Golden Glow", "country", "", dict(),
     "Golden country lead, natural tuning, slapback and plate"),
    ("London Soul Power", "power", "", dict(low=1.5, satk=1),
     "Soul power vocal, warm tape and a big hall"),
    ("Cinematic Vintage Pop", "intimate", "", dict(satk=1, drive=15, rev=22, revk=7, lofi=10),
     "Cinematic vintage pop, warm tape and a soft plate"),
    ("Diva Ballad", "power", "", dict(rev=34, rsize=85),
     "Diva ballad voice in a huge hall, natural tuning"),
]


def sig2_rows():
    rows = []
    for name, base, traits, ovr, desc in SIG2:
        v = dict(SIG2_BASE[base])
        for t in traits.split():
            v.update({k: x for k, x in TRAITS[t].items() if k in v})
        v.update(ovr)
        vals = [(k, v[k]) for k in SIG2_KEYS]
        rows.append((name, SIG, desc, vals))
    return rows


# ---------------------------------------------------------------------------------------
# Rows 583-690 other than the telling rows, written out. Values are a key=value text.
HARM3S = "h_on=1 hon_1=1 hon_2=1 hon_3=1 "
HARM2S = "h_on=1 hon_1=1 hon_2=1 "
SEVEN = "h_on=1 hon_1=1 hon_2=1 hon_3=1 hon_4=1 hon_5=1 hon_6=1 hon_7=1 "

TELLING = {
    "Dark": ("Rolled-off top, heavier lows, murky tails",
             "low=2 mid=1 midhz=300 pres=-1.5 air=-3 drive=15 dly=18 dlydiv=6 dlyfb=40 dlytone=2200 rev=30 "
             "rsize=75 rdamp=80"),
    "Wide": ("Huge stereo spread", "dbl=60 width=170 cho=20"),
    "Telephone": ("Band-limited lo-fi phone vocal", "hpf=300 lofi=85 rev=5"),
    "Pro Vocal Chain": ("Polished modern chain: dual comp, de-ess, exciter, true-peak limit",
                        "speed=80 ckind=1 thr=-20 ratio=4 atk=2 c2_on=1 c2kind=2 thr2=-18 ratio2=2.5 schpf=120 "
                        "deess=40 exc=20 air=2 pres=1.5 satk=1 drive=15 rev=15 revduck=40 dly=12 dlyduck=40"),
    "Init": ("Clean starting point", ""),
    "Tune Only": ("Pitch correction with everything else off", "c_on=0 e_on=0 d_on=0 s_on=0 f_on=0 speed=90"),
    "Live Performance": ("Fast, stable tune and safe dynamics for tracking",
                         "speed=85 thr=-20 ratio=3 gate=-55 rev=10"),
}

OTHER = [
    # Moods
    ("Dark", MOODS, None, None),
    ("Light", MOODS, "Bright, lifted top and a light touch of shine and room",
     "air=5 tilt=3 pres=3 low=-2 hpf=140 drive=4 rev=16 rsize=40 exc=15"),
    ("Soft", MOODS, "Gentle, rounded vocal with slow tuning and a soft room",
     "speed=55 amt=70 human=30 drive=4 thr=-22 ratio=2.5 atk=10 deess=40 air=1 rev=18"),
    ("Airy", MOODS, "Breathy, airy top with an open plate",
     "air=5 tilt=1.5 pres=1 breath=5 deess=40 rev=22 rsize=55"),
    ("Warm", MOODS, "Rounded lows, soft top and gentle tape saturation",
     "low=2.5 air=0.5 tilt=-0.5 satk=1 drive=20 rev=16"),
    ("Gritty", MOODS, "Gritty edge: saturation and distortion on the lead",
     "drive=45 satk=3 dist=30 disttype=5 distdrv=60 pres=3 rev=12"),
    ("Aggressive", MOODS, "Loud and aggressive: hard compression and distorted bite",
     "drive=50 satk=10 dist=32 disttype=2 thr=-26 ratio=6 atk=1 pres=3.5 rev=10"),
    ("Intimate / Whisper", MOODS, "Close, breathy whisper with soft dynamics and a tiny room",
     "drive=3 thr=-26 ratio=3 deess=50 breath=5 air=2 rev=8 dly=0 dbl=0"),
    ("Dreamy", MOODS, "Dreamy hall with chorus and shimmer, soft echoes",
     "rev=38 rsize=85 revk=1 shim=20 cho=18 dly=18 dlydiv=6 dlyfb=40 air=1.5"),
    ("Haunted", MOODS, "Murky, ghostly voice with reversed tails in a cave",
     "air=-3 tilt=-1 formant=-0.5 rev=36 revk=12 rsize=85 revrev=25 dly=16 dlydiv=6 cho=8"),
    ("Robot", MOODS, "Hard-tuned robotic voice, fast and flat",
     "speed=100 amt=100 human=0 formant=-0.3 rev=12"),
    ("Psychedelic", MOODS, "Swirling phaser, chorus and long echoes",
     "pha=30 cho=15 dly=24 dlyfb=45 dlydiv=4 rev=26 pp=1"),
    ("Wide", MOODS, None, None),
    ("Radio Ready", MOODS, "Radio-ready: two compressors, firm de-essing, bright and clean",
     "c2_on=1 c2kind=2 thr2=-16 ratio2=2 ds_on=1 deess=40 deess2=25 air=3 pres=2 thr=-22 ratio=4 lofi=0 rev=14"),
    ("Natural", MOODS, "Natural, light tuning, gentle compression, small room",
     "speed=45 amt=60 human=40 drive=5 thr=-18 ratio=2.5 rev=14 dly=0"),
    ("Distorted", MOODS, "Distorted, fuzz-driven vocal with a short room",
     "dist=45 disttype=3 distdrv=70 drive=35 pres=2 rev=10"),
    ("Ensemble Lush", MOODS, "Lush ensemble shimmer around the voice, soft plate",
     "ens=35 ensdep=60 cho=10 rev=24 dbl=20"),
    ("Studio Wide", MOODS, "Studio doubles and imager spread for a wide lead",
     "dbl=40 wmid=150 whigh=160 spread=45 rev=16"),
    ("Telephone", MOODS, None, None),
    # Hooks & Ad-libs, rows 602-622
    ("Harmony 3rds Stack", HOOKS, "Lead with third harmonies above and below, doubled",
     HARM3S + "hint_1=2 hint_2=4 hint_3=-2 dbl=28 rev=20"),
    ("Gospel Stack", HOOKS, "Gospel choir stack of four voices in a church reverb",
     "h_on=1 hon_1=1 hon_2=1 hon_3=1 hon_4=1 revk=4 rev=30 rsize=75 speed=60 amt=80"),
    ("Choir of One", HOOKS, "One singer becomes a choir: five harmony voices and a hall",
     "h_on=1 hon_1=1 hon_2=1 hon_3=1 hon_4=1 hon_5=1 revk=1 rev=32 rsize=80 dbl=30"),
    ("Ghost Harmony", HOOKS, "Faint, breathy harmony behind the lead with a long tail",
     HARM2S + "hlev_1=-16 hlev_2=-16 hfor_1=1 hfor_2=1 rev=30 rsize=70 air=2"),
    ("Dark Octave Villain", HOOKS, "Octave-down villain layer, murky and menacing",
     "octdn=55 formant=-1.5 air=-3 tilt=-1 low=2 rev=20 drive=20"),
    ("Ping-Pong Taps", HOOKS, "Ping-pong echo taps bouncing left and right",
     "pp=1 dly=30 dlydiv=3 dlyfb=40 rev=14"),
    ("Stutter 16ths", HOOKS, "Sixteenth-note stutter on the vocal from the rack",
     rack(1, 23, 80, 7 * D, 0.5) + "dly=6 rev=12"),
    ("Dub Echo", HOOKS, "Dub delay: long, filtered feedback echoes that keep ringing",
     "dly=65 dlydiv=7 dlyfb=85 dlytone=2200 dlyduck=0 sm_on=0 rev=28 revk=6 hpf=150"),
    ("Vintage Tape Slap", HOOKS, "Vintage tape slapback with warm saturation",
     "dly=25 dlydiv=0 dlyfb=10 satk=1 drive=25 lofi=15 rev=12 revk=6"),
    ("Wide Doubles x4", HOOKS, "Four doubler voices spread wide around the lead",
     "dbl=60 von_1=1 von_2=1 von_3=1 von_4=1 wmid=150 spread=35 rev=18"),
    ("Stadium Hook", HOOKS, "Stadium-sized hook: doubles, wide imager and arena reverb",
     "dbl=45 wmid=150 spread=35 revk=10 rev=32 rsize=85 dly=14"),
    ("Alien Transmission", HOOKS, "Sci-fi transmission: frequency shifter, narrow band, crushed",
     rack(1, 3, 60, 0.6, 0.5) + "hpf=350 lofi=45 formant=1 rev=18 dly=16 dlydiv=3"),
    ("Underwater Dream", HOOKS, "Submerged dream: dull top, chorus wobble and a deep hall",
     "air=-4 tilt=-2 cho=30 chorate=0.3 rev=36 rsize=85 revk=1 dly=14"),
    ("Rage Stack", HOOKS, "Distorted rage stack: hard-tuned doubles and grit",
     "speed=100 amt=100 dist=35 disttype=2 drive=40 dbl=45 wmid=140 spread=30"),
    ("Shimmer Heaven", HOOKS, "Shimmer reverb that rises an octave into a heavenly wash",
     "shim=45 rev=42 rsize=90 revk=1 air=2 dly=12"),
    ("Trance Gate Chop", HOOKS, "Trance-gate chop in sixteenths from the rack, with a hall",
     rack(1, 9, 90, 7 * D, 0.6) + "rev=26 revk=1"),
    ("Tape Stop Drop", HOOKS, "Tape-stop drop: the vocal slows to a halt for transitions",
     rack(1, 8, 100, 0.5, 0.5) + "rev=14"),
    ("Robot Ring", HOOKS, "Robotic ring-modulated hook voice",
     rack(1, 2, 55, 0.4, 0.5) + "speed=98 amt=100 rev=14"),
    ("Radio Sweep", HOOKS, "Band-pass sweep like a radio being tuned in",
     rack(1, 19, 80, 0.6, 0.7) + "hpf=250 lofi=20 rev=12"),
    ("Reverse Swell", HOOKS, "Reversed reverb that swells into each phrase",
     "revrev=45 rev=34 rsize=80 revk=1 dly=8"),
    ("Throw Echo", HOOKS, "Echo throws on the ends of phrases, quarter notes",
     "athrow=1 athrowlv=80 dly=22 dlydiv=6 dlyfb=40 rev=14"),
    ("Pro Vocal Chain", UTIL, None, None),
    # rows 624-638
    ("Big Hook", HOOKS, "Big hook: doubles, wide imager, plate and echo",
     "dbl=45 wmid=145 spread=30 rev=28 rsize=70 dly=16 air=2.5"),
    ("Zorvik-Style Ad-Lib Stack", HOOKS, "Stacked ad-libs: thin, doubled wide with echoes",
     "hpf=200 dbl=45 wmid=140 spread=35 dly=24 dlydiv=3 speed=98 amt=100"),
    ("Zorvik-Style Monster Ad-Lib", HOOKS, "Monster ad-lib: pitched down, dark and echoing",
     "hpf=150 shift=-5 formant=-2 air=-2.5 dly=22 dlydiv=3 rev=16"),
    ("Zorvik-Style Ad-Libs (Pitched Up)", HOOKS, "Pitched-up ad-libs, thin and bright with echoes",
     "hpf=200 shift=5 formant=2 air=3 dly=22 dlydiv=3 rev=14"),
    ("Ad-Lib Throw", HOOKS, "Ad-lib echo throws: thin voice sent into long echoes",
     "hpf=200 athrow=1 athrowlv=85 dly=30 dlydiv=3 dlyfb=40 rev=14"),
    ("Octave Ad-Lib", HOOKS, "Ad-libs with an octave-up layer and eighth echoes",
     "hpf=180 octup=40 dly=20 dlydiv=3 rev=14"),
    ("Harmony Stack", HOOKS, "Two-part harmony stack, doubled and spread",
     HARM2S + "dbl=30 wmid=135 rev=20"),
    ("Background Kavo", HOOKS, "Backing-vocal version: low-cut, softer top, wide, tucked back",
     "hpf=200 air=-1 pres=-1.5 dbl=40 wmid=150 spread=40 rev=26 out=-4"),
    ("Villain (Pitched Down)", HOOKS, "Villain voice: a fifth down, heavy formants and echo",
     "shift=-7 formant=-2 drive=20 low=2 rev=20 dly=16"),
    ("Chipmunk", HOOKS, "Chipmunk voice: pitched up an octave with small formants",
     "shift=12 formant=4 rev=10"),
    ("Stutter Hold FX", HOOKS, "Stutter hold on the vocal, eighth-note repeats from the rack",
     rack(1, 23, 80, 10 * D, 0.7) + "rev=12"),
    ("Deep Chest Voice", HOOKS, "Deeper chest voice: lowered formants and fuller lows",
     "formant=-2 low=2.5 air=0.5 rev=14"),
    ("Gender Flip Harmony", HOOKS, "Harmony voices with flipped formants against the lead",
     HARM2S + "hfor_1=3 hfor_2=-3 hint_1=4 hint_2=-3 rev=18 dbl=20"),
    ("Layered Heaven", HOOKS, "Layered doubles and harmonies rising into a shimmer hall",
     HARM2S + "dbl=40 wmid=145 spread=30 shim=30 rev=38 rsize=85 revk=1"),
    ("80s Gated Pop", HOOKS, "80s pop with a gated reverb and chorus",
     "revk=8 rev=30 rsize=60 cho=12 air=2.5 dly=10"),
    ("Multiband Polish", UTIL, "Multiband compression that evens out the whole voice",
     "mb_on=1 mbt1=-28 mbr1=3 mbt2=-26 mbr2=2 mbt3=-30 mbr3=3 mbup=20 mbdep=100"),
    ("Sit In The Beat", UTIL, "The reverb and echo duck under the beat from the sidechain",
     "ducksc=1 duckboth=1 revduck=30 dlyduck=30 rev=18 dly=16"),
    ("Mid/Side Air", UTIL, "Mid/side air: extra shine on the sides only",
     "msair=3 mslc=150 mspres=1"),
    ("Voice Chords Pop Arp", CREATIVE, "Pop arpeggio of chords built from the voice",
     "arp_on=1 arpsrc=3 arpch=0 arpdir=0 arprat=10 arpmix=60 rev=20 dly=12"),
    ("Gospel Voice Chords", HOOKS, "Gospel ninth chords played from the voice",
     "arp_on=1 arpsrc=3 arpch=20 arpdir=8 arpmix=65 revk=4 rev=28 rsize=70"),
    ("Vocal Pluck Keys", CREATIVE, "Short plucked vocal notes like a keyboard arpeggio",
     "arp_on=1 arpsrc=1 arpeng=1 arpgat=25 arpdec=120 arpsus=0 arpmix=70 rev=18 dly=14"),
    ("Chop Machine", CREATIVE, "Chopped vocal arpeggio for rhythmic hooks",
     "arp_on=1 arpsrc=2 arpeng=1 arprat=13 arpgat=40 arpmix=80 rev=12"),
    ("Steer The Arp", CREATIVE, "Arpeggio that follows the voice you sing",
     "arp_on=1 arpsrc=2 arpdir=13 arprat=10 arpmix=65 rev=18"),
    ("Climbing Echo Hook", CREATIVE, "Rising arpeggio with climbing echoes for hooks",
     "arp_on=1 arpsrc=3 arpdir=0 arpoct=2 arpmix=55 dly=26 dlydiv=4 dlyfb=45 rev=22"),
    ("Octave Rise Ad-Lib", CREATIVE, "Ad-lib that climbs octaves with echoes",
     "octup=40 hpf=180 arp_on=1 arpsrc=2 arpch=13 arpdir=0 arpmix=50 dly=20 dlydiv=3"),
    ("Drop 2 Choir", HOOKS, "Drop-2 seventh chords sung by a voice choir",
     "arp_on=1 arpsrc=3 arpch=15 arpdir=8 arpmix=60 rev=28 rsize=70"),
    ("Chipmunk + Monster Lead", CREATIVE, "Lead with an octave-up chipmunk and octave-down monster",
     "octup=40 octdn=40 rev=16 dbl=20"),
    ("Monster Layer Lead", CREATIVE, "Lead layered with a monster octave below, wide",
     "octdn=50 formant=-1 dbl=35 wmid=140 rev=16"),
    ("Chipmunk Hook Stack", CREATIVE, "Chipmunk layer stacked over the hook, wide",
     "octup=45 formant=1.5 dbl=40 wmid=145 spread=30 rev=20"),
    ("Seven-Voice Gospel Wall", CREATIVE, "All seven harmony voices as a gospel wall",
     SEVEN + "dbl=40 wmid=150 spread=35 revk=4 rev=32 rsize=80"),
    ("Light + Dark Doubles", CREATIVE, "Doubles on both sides, one with a lifted top, one rolled off",
     "dbl=45 von_1=1 von_2=1 vchar_1=2 vchar_2=-2 wmid=140 rev=16"),
    ("Tape + Fuzz Grit", CREATIVE, "Tape saturation into fuzz for a gritty lead",
     "satk=1 drive=40 dist=35 disttype=3 distdrv=60 lofi=12 rev=12"),
    ("Two-Band De-Ess (S + SH)", UTIL, "Two de-esser bands: the sharp S and the thicker SH",
     "ds_on=1 deess=40 dsfreq=7000 deess2=35 dsfreq2=4200"),
    ("Space Ducks Vocal + Beat", UTIL, "Reverb and echo step back for the voice and the beat",
     "revduck=45 dlyduck=45 duckboth=1 ducksc=1 rev=22 dly=16"),
    # Movie FX
    ("Giant Robot Villain", MOVIE, "Giant robot villain: an octave down, ring-modulated, huge",
     "shift=-12 formant=-3 " + rack(1, 2, 45, 0.3, 0.5) + "speed=100 amt=100 rev=30 rsize=85 revk=12"),
    ("Heroic Robot Leader", MOVIE, "Heroic robot leader: hard-tuned, vocoded and proud",
     "speed=100 amt=100 " + rack(1, 30, 60, 0.5, 0.5) + "low=1.5 rev=26 revk=10"),
    ("God Mode - Voice From Above", MOVIE, "A voice from above: huge cathedral reverb and shimmer",
     "revk=4 rev=50 rsize=95 shim=25 rpre=60 low=1 air=2"),
    ("God Mode - Thunder Judgment", MOVIE, "Thundering judgment: pitched down, in a vast hall",
     "shift=-5 formant=-2 octdn=40 low=3 drive=20 revk=1 rev=40 rsize=95"),
    ("God Mode - Angelic Choir", MOVIE, "Angelic choir of harmonies in a shimmering hall",
     "h_on=1 hon_1=1 hon_2=1 hon_3=1 hon_4=1 shim=35 revk=1 rev=42 rsize=90 air=3"),
    ("God Mode - Voice Of Many", MOVIE, "The voice of many: harmonies and four doubles",
     "h_on=1 hon_1=1 hon_2=1 hon_3=1 hon_4=1 dbl=55 von_1=1 von_2=1 von_3=1 von_4=1 wmid=150 rev=30"),
    ("Elemental - Fire", MOVIE, "Fire: crackling distortion and heat",
     "dist=45 disttype=5 distdrv=70 drive=40 pres=3 rev=16"),
    ("Elemental - Water", MOVIE, "Water: liquid chorus and phaser movement",
     "cho=35 chorate=0.4 pha=25 rev=28 air=-1"),
    ("Elemental - Earth", MOVIE, "Earth: deep, heavy and grounded",
     "shift=-3 formant=-1.5 low=3.5 air=-1 rev=18"),
    ("Elemental - Wind", MOVIE, "Wind: breathy, airy voice swept by a slow phaser",
     "air=5 tilt=1.5 breath=0 pha=25 pharate=0.15 rev=30 rsize=80 spread=45"),
    ("Elemental - Ice", MOVIE, "Ice: crystal-bright top and a frozen shimmer hall",
     "air=5 tilt=1.5 shim=35 rev=36 rsize=85 revk=1"),
    ("Elemental - Lightning", MOVIE, "Lightning: crackling bitcrush bursts and a stutter",
     rack(1, 6, 55, 0.6, 0.5) + rack(2, 23, 40, 6 * D, 0.5, switch=False) + "drive=30 rev=20"),
    ("Movie Trailer Narrator", MOVIE, "Deep trailer narrator: natural, heavy lows, close",
     "t_on=0 low=3 formant=-0.5 drive=8 thr=-24 ratio=3 rev=10 dly=0"),
    ("Modern Indie Trailer Narrator", MOVIE, "Intimate modern narrator: natural, close and soft",
     "t_on=0 low=1 drive=4 thr=-24 ratio=2.5 rev=8 dly=0 air=1.5"),
    ("Epic Trailer Narrator (Arena)", MOVIE, "Epic narrator voice in an arena reverb",
     "t_on=0 low=2.5 drive=8 thr=-22 ratio=3 revk=10 rev=32 rsize=85"),
    ("Seven-Voice Hook Choir", HOOKS, "Seven-voice harmony choir for the hook, wide",
     SEVEN + "dbl=30 wmid=145 spread=30 rev=28"),
    ("Stadium Anthem Stack", HOOKS, "Stadium anthem: harmonies, doubles and an arena reverb",
     HARM2S + "dbl=45 wmid=150 spread=35 revk=10 rev=32 rsize=85"),
    ("Dark Minor Choir", CREATIVE, "Minor-key choir with a murky, dark top",
     HARM3S + "hint_1=-3 hint_2=4 hint_3=-7 air=-3 tilt=-1 rev=30 rsize=75"),
    ("Init", UTIL, None, None),
    ("Tune Only", UTIL, None, None),
    ("Live Performance", UTIL, None, None),
    # Modulation: their routes move these sections, which stay on
    ("Breathing Space Lead", MODUL, "Reverb that breathes: it pulls back while you sing",
     "s_on=1 rev_on=1 dly_on=1 rev=30 rsize=65 dly=14 dlydiv=3"),
    ("Trance Gate Hook", MODUL, "Sixteenth-note trance gate on the output, wide hook",
     "dbl=35 wmid=140 rev=26 rsize=70 dly=10"),
    ("Tape Wobble Dream", MODUL, "Tape wobble: lo-fi and chorus drift in a dream hall",
     "f_on=1 e_on=1 lofi=30 cho=15 rev=30 rsize=75 revk=1"),
    ("Beat Pump Rap", MODUL, "Rap lead whose reverb and echo pump with the kick",
     "s_on=1 rev_on=1 dly_on=1 thr=-24 ratio=5 rev=20 dly=16 dlydiv=3"),
    ("Build to the Drop", MODUL, "Four-bar build: thinner and roomier into the drop",
     "s_on=1 rev_on=1 dly_on=1 c_on=1 hpf=100 rev=20 dly=12 dlydiv=3"),
    ("Belt Grit", MODUL, "Grit that comes in only on loud, belted notes",
     "e_on=1 f_on=1 drive=30 dist=26 disttype=0 rev=14"),
    ("Bright High Notes", MODUL, "High notes get more air and presence",
     "e_on=1 air=3 pres=1.5 rev=16"),
    ("Stutter Bar Ends", MODUL, "The last beat of every bar stutters on the output",
     "rev=14 dly=8"),
    ("Circling Echoes", MODUL, "Echoes that circle slowly around the stereo field",
     "s_on=1 dly_on=1 dly=28 dlydiv=4 dlyfb=40 pndl=0 rev=16"),
    ("Mod Wheel Performer", MODUL, "Mod wheel adds reverb and echo, aftertouch adds drive",
     "s_on=1 rev_on=1 dly_on=1 e_on=1 rev=16 dly=16 drive=12 air=2"),
    ("Ad-lib Sweep", MODUL, "Ad-libs swept by a moving low cut with word echoes",
     "c_on=1 s_on=1 dly_on=1 hpf=180 dly=20 dlydiv=3 rev=12"),
    ("Drifting Chorus Pad", MODUL, "Chorus and doubles that drift in and out at random",
     "f_on=1 s_on=1 dbl_on=1 cho=20 dbl=30 rev=30 rsize=75"),
]


def other_rows():
    rows = {}
    for name, cat, desc, vals in OTHER:
        if desc is None:
            desc, vals = TELLING[name]
        rows[name] = (name, cat, desc, kv(vals))
    return rows


# ---------------------------------------------------------------------------------------
# The 16 style-group lists other than classic rock, tuned to each group's mixing habits.
SHARED = ("hpf plos declick breath gate grange lev f_3 g_3 q_3 f_9 q_9 dyn_9 drng_9 dthr_9 knee c2_on c2kind "
          "thr2 ratio2 dsfreq satk2 satbl exc excf dbllc dblhc dlytone dlyduck revlc revhc revduck wlow wmid "
          "whigh spread mslc deess2 dsfreq2 atk2 rel2 knee2 sm_on sm_amt sm_mode sm_lo sm_mid sm_hi").split()
GROUP_BASE = dict(hpf=100, plos=40, declick=25, breath=15, gate=-60, grange=30, lev=30, levt=-17, f_3=250,
                  g_3=-1.5, q_3=1, f_6=650, g_6=-1, q_6=1.2, f_7=1100, g_7=1, q_7=1.4, f_9=3000, q_9=2, dyn_9=1,
                  drng_9=-4, dthr_9=-28, f_11=7000, g_11=1, q_11=1, knee=4, ckind=1, c2_on=1, c2kind=5,
                  thr2=-16, ratio2=2, dsfreq=6500, satk=1, satk2=1, satbl=30, exc=8, excf=5000, dbl=15, dbllc=250,
                  dblhc=9000, dblrnd=10, dly=12, dlydiv=3, dlyfb=25, dlytone=3000, dlyduck=40, rev=16, rsize=45,
                  revk=0, revlc=250, revhc=9000, revduck=25, rb_on=1, rbk=4, rbl=40, rbs=60, wlow=60, wmid=110,
                  whigh=120, spread=10, msair=1, mslc=150, mb_on=1, mbt1=-26, mbr1=3, mbt2=-24, mbr2=2,
                  mbt3=-28, mbr3=3, mbup=10, mbdep=100, deess2=20, dsfreq2=4000, atk2=10, rel2=150, knee2=6,
                  speed=55, amt=75, human=30, tilt=0, sm_on=1, sm_amt=45, sm_mode=1, sm_lo=80, sm_mid=105,
                  sm_hi=120, sm_xlo=300, sm_xhi=3000, dmix=100)
GROUPS = [
    ("metal", "levt f_7 g_7 q_7 mb_on mbt1 mbr1 mbt2 mbr2 mbup mbdep dblrnd msair",
     # tighter gate and low-mid multiband control for dense guitars
     dict(gate=-50, grange=40, breath=20, hpf=110, f_3=280, g_3=-2, f_7=1200, g_7=1.5, mbt1=-30, mbr1=4,
          mbt2=-28, mbr2=3, mbup=0, satk2=2, satbl=40, exc=6, dblrnd=15, revduck=35, thr2=-18, ratio2=3,
          c2kind=1, wmid=115, whigh=125, sm_amt=40)),
    ("punk", "levt f_7 g_7 q_7 dblrnd msair",
     dict(gate=-55, grange=35, f_7=1300, g_7=1.5, q_7=1.2, satk2=3, satbl=35, exc=6, dblrnd=14, revduck=20,
          thr2=-15, c2kind=1, dlytone=3500, wmid=115, whigh=125, sm_amt=40, sm_mode=0)),
    ("alternative", "levt f_7 g_7 q_7 f_11 g_11 q_11 dblrnd msair",
     dict(gate=-60, f_7=1000, g_7=0.5, f_11=6500, g_11=1, satbl=30, exc=6, dblrnd=12, revduck=20, revlc=200,
          revhc=8000, wmid=115, whigh=125, spread=12, sm_amt=45)),
    ("Korean pop", "levt f_11 g_11 q_11 mb_on mbt1 mbr1 mbt3 mbr3 mbup mbdep dblrnd rb_on rbk rbl rbs msair sm_xhi",
     dict(gate=-62, breath=20, f_11=8000, g_11=2, q_11=0.8, mbt1=-26, mbr1=2.5, mbt3=-30, mbr3=2.5, mbup=20,
          satk2=0, satbl=20, exc=14, excf=6000, dblrnd=6, rbk=0, rbl=35, rbs=50, revduck=30, dlyduck=45,
          wmid=120, whigh=135, spread=20, msair=2, c2kind=2, thr2=-18, deess2=25, sm_amt=50, sm_mode=0,
          sm_hi=130, sm_xhi=3500)),
    ("Korean hip-hop", "levt f_6 g_6 q_6 f_11 g_11 q_11 mb_on mbt1 mbr1 mbt3 mbr3 mbup mbdep dblrnd msair dmix",
     dict(gate=-58, f_6=500, g_6=-1.5, f_11=7000, g_11=1.5, mbt1=-28, mbr1=3, mbup=15, satk2=3, satbl=25,
          exc=10, dblrnd=8, dmix=75, revduck=35, dlyduck=50, wmid=115, whigh=125, c2kind=1, thr2=-18,
          sm_amt=45, sm_mode=0)),
    ("melodic trap", "levt f_6 g_6 q_6 ckind mb_on mbt1 mbr1 mbt3 mbr3 mbup mbdep satk dbl dblrnd msair",
     dict(gate=-62, breath=18, f_6=550, g_6=-1.5, ckind=1, mbt1=-28, mbr1=3, mbt3=-30, mbr3=2, mbup=15, satk=1,
          satk2=0, satbl=20, exc=12, excf=6000, dbl=18, dblrnd=6, revduck=35, dlyduck=50, dlytone=4000,
          wmid=120, whigh=130, spread=15, msair=1.5, c2kind=2, thr2=-18, sm_amt=45, sm_mode=0)),
    ("street rap",
     "levt f_6 g_6 q_6 ckind mb_on mbt1 mbr1 mbt2 mbr2 mbup mbdep satk dbl dblrnd dly dlydiv dlyfb rev rsize revk "
     "msair dmix",
     # parallel compression and a dry, close room
     dict(gate=-55, grange=35, f_6=500, g_6=-2, ckind=1, mbt1=-26, mbr1=3, mbt2=-24, mbr2=2.5, mbup=5, satk=3,
          satk2=3, satbl=25, exc=8, dbl=10, dblrnd=5, dly=10, dlydiv=3, dlyfb=20, rev=12, rsize=30, revk=2,
          dmix=70, revduck=40, dlyduck=55, wmid=105, whigh=115, spread=6, c2kind=1, thr2=-18, ratio2=3,
          sm_amt=40, sm_mode=0)),
    ("rage", "ckind mb_on mbt1 mbr1 mbt2 mbr2 mbt3 mbr3 mbup mbdep satk msair dmix",
     dict(gate=-52, grange=40, ckind=1, mbt1=-30, mbr1=4, mbt2=-28, mbr2=3, mbt3=-30, mbr3=4, mbup=0, mbdep=120,
          satk=10, satk2=10, satbl=45, exc=10, dmix=65, revduck=40, dlyduck=50, wmid=125, whigh=135, spread=15,
          c2kind=6, thr2=-14, ratio2=4, sm_amt=35)),
    ("moody R&B",
     "levt f_7 g_7 q_7 f_11 g_11 q_11 ckind mb_on mbt1 mbr1 mbup mbdep satk dbl dblrnd rb_on rbk rbl rbs msair",
     # smooth de-essing and a second, darker reverb layer
     dict(gate=-64, breath=25, f_7=900, g_7=-0.5, f_11=7500, g_11=-0.5, ckind=2, mbt1=-28, mbr1=2.5, mbup=20,
          satk=0, satk2=0, satbl=15, exc=4, dbl=15, dblrnd=8, rb_on=1, rbk=15, rbl=45, rbs=70, revduck=20,
          dlyduck=35, dlytone=2800, revhc=7000, wmid=120, whigh=125, spread=15, c2kind=2, thr2=-20, deess2=30,
          dsfreq=7000, dsfreq2=4200, sm_amt=55, sm_mode=0, sm_hi=95)),
    ("pop", "levt f_11 g_11 q_11 ckind mb_on mbt1 mbr1 mbt3 mbr3 mbup mbdep satk dbl dblrnd rb_on rbk rbl rbs msair "
            "sm_xhi",
     dict(gate=-62, breath=20, f_11=8000, g_11=1.5, q_11=0.8, ckind=0, mbt1=-26, mbr1=2.5, mbt3=-30, mbr3=2.5,
          mbup=20, satk=0, satk2=0, satbl=20, exc=14, excf=6500, dbl=18, dblrnd=6, rb_on=1, rbk=0, rbl=35,
          rbs=50, revduck=30, dlyduck=45, wmid=120, whigh=135, spread=18, msair=2, c2kind=2, thr2=-18,
          deess2=25, sm_amt=50, sm_mode=0, sm_hi=130, sm_xhi=4000)),
    ("reggaeton", "levt f_11 g_11 q_11 ckind mb_on mbt1 mbr1 mbup mbdep satk dbl dblrnd msair",
     dict(gate=-60, f_11=7500, g_11=1.5, ckind=1, mbt1=-26, mbr1=3, mbup=15, satk=1, satk2=0, satbl=20, exc=10,
          dbl=16, dblrnd=6, revduck=30, dlyduck=50, dlytone=3500, wmid=120, whigh=130, spread=15, c2kind=2,
          thr2=-18, sm_amt=45, sm_mode=0)),
    ("female rap",
     "levt f_7 g_7 q_7 f_11 g_11 q_11 ckind mb_on mbt1 mbr1 mbt3 mbr3 mbup mbdep satk dbl dblrnd dly dlydiv dlyfb "
     "msair dmix",
     dict(gate=-56, grange=35, f_7=1200, g_7=1, f_11=7500, g_11=1.5, ckind=1, mbt1=-27, mbr1=3, mbt3=-29,
          mbr3=2.5, mbup=10, satk=3, satk2=3, satbl=25, exc=10, dbl=12, dblrnd=5, dly=12, dlydiv=3, dlyfb=22,
          dmix=70, revduck=40, dlyduck=55, wmid=110, whigh=120, spread=8, c2kind=1, thr2=-18, ratio2=3,
          deess2=25, sm_amt=40, sm_mode=0)),
    ("silky R&B",
     "levt f_7 g_7 q_7 f_11 g_11 q_11 ckind mb_on mbt1 mbr1 mbt3 mbr3 mbup mbdep satk dbl dblrnd rb_on rbk rbl rbs "
     "msair",
     # the silkiest de-essing of all and a soft hall behind the plate
     dict(gate=-65, breath=28, f_7=1000, g_7=-0.5, f_11=8000, g_11=0.5, ckind=2, mbt1=-28, mbr1=2.5, mbt3=-32,
          mbr3=2, mbup=20, satk=0, satk2=0, satbl=12, exc=6, dbl=16, dblrnd=8, rb_on=1, rbk=1, rbl=40, rbs=75,
          revduck=20, dlyduck=35, dlytone=3200, wmid=120, whigh=130, spread=15, c2kind=2, thr2=-20, deess2=35,
          dsfreq=7200, dsfreq2=4300, sm_amt=60, sm_mode=0, sm_hi=90)),
    ("power vocal",
     "levt speed amt human f_7 g_7 q_7 f_11 g_11 q_11 ckind mb_on mbt1 mbr1 mbt2 mbr2 mbup mbdep satk dblrnd rb_on "
     "rbk rbl rbs msair",
     dict(gate=-64, speed=55, amt=70, human=35, f_7=1000, g_7=0.5, f_11=7000, g_11=1, ckind=2, mbt1=-26, mbr1=2,
          mbt2=-24, mbr2=2, mbup=10, satk=2, satk2=0, satbl=20, exc=8, dblrnd=10, rb_on=1, rbk=1, rbl=45,
          rbs=80, revduck=25, wmid=115, whigh=125, spread=12, c2kind=2, thr2=-18, deess2=25, sm_amt=50,
          sm_mode=1)),
    ("intimate pop", "levt speed amt human f_11 g_11 q_11 ckind satk tilt dblrnd",
     # soft, breathy and close: little gate, gentle dynamics, a small booth
     dict(gate=-70, grange=20, breath=5, plos=50, speed=70, amt=80, human=30, f_11=8000, g_11=1, ckind=2,
          satk=0, tilt=0.5, satk2=0, satbl=10, exc=6, dblrnd=4, revduck=15, revlc=300, revhc=8000, dlyduck=30,
          wmid=100, whigh=110, spread=5, c2kind=2, thr2=-22, ratio2=1.8, deess2=30, sm_amt=55, sm_mode=0,
          knee=8, knee2=10)),
    ("country", "levt speed amt human f_7 g_7 q_7 f_11 g_11 q_11 ckind satk dblrnd msair sm_xlo sm_xhi",
     dict(gate=-62, speed=55, amt=75, human=35, f_7=1200, g_7=1, f_11=7000, g_11=1, ckind=2, satk=1, satk2=1,
          satbl=25, exc=8, dblrnd=10, dlytone=3500, revduck=25, wmid=110, whigh=120, c2kind=5, thr2=-17,
          sm_amt=45, sm_mode=1, sm_xlo=250, sm_xhi=3200)),
]


def group_lists():
    out = []
    for label, extra, changes in GROUPS:
        v = merged(GROUP_BASE, changes)
        keys = SHARED + extra.split()  # the shared keys first, then the group's own
        out.append((label, [(k, v[k]) for k in keys]))
    return out


# ---------------------------------------------------------------------------------------
def lit(x):
    x = float(x)
    if x == int(x):
        return f"{int(x)}.0f"
    s = repr(round(x, 7))
    return s + "f"


def esc(s):
    return s.replace("\\", "\\\\").replace('"', '\\"')


def all_rows():
    rows = []
    rows += sig1_rows()
    rows += leadhook_rows()
    rows += genre_rows()
    rows += [(n, SYNTH, d, synth_values(s)) for n, d, s in SYNTH_ROWS]
    rows += hq_rows()
    rows += sig2_rows()
    other = other_rows()
    rows += [other[name] for name, _, _, _ in OTHER]
    return rows


def write_table(rows):
    used = set()
    arrays = []
    table = []
    for i, (name, cat, desc, vals) in enumerate(rows, start=1):
        ident = "kRow" + str(i)
        if vals:
            lines = []
            line = "   "
            for k, x in vals:
                assert 0 < len(k) < 12, f"{name}: key {k!r} does not fit a packed value"
                item = f' {{"{k}", {lit(x)}}},'
                if len(line) + len(item) > 116:
                    lines.append(line)
                    line = "   "
                line += item
            lines.append(line)
            arrays.append(f"// {name}\nconstexpr packed::Value {ident}[] = {{\n" + "\n".join(lines) + "\n};")
            ref = ident
        else:
            ref = "{}"
        assert ident not in used
        used.add(ident)
        table.append(f'    {{"{esc(name)}", {cat}, "{esc(desc)}", {ref}}},')
    head = '''// The factory preset table as shipped: every row in table order. This file holds data only;
// the code that reads it is factory.cpp.
//
// Written by tools/kavo-presets/factory_content.py from its authoring tables; change the
// tables there and run it again rather than editing this file by hand.
//
// A row is {name, category, description, values}. Values are (key, plain value) pairs in
// stored order, kept in an array of their own named after the row number and defined above
// the table; a row without values passes {}. Names must stay unique when ASCII case is ignored.
// Values are packed (factory_pack.h): a key has at most packed::kKeyChars - 1 characters.
#include "kavo/presets/factory.h"
#include "kavo/presets/factory_pack.h"

namespace kavo::presets {
namespace {

constexpr std::string_view kHq = "HQ";
constexpr std::string_view kSignature = "Signature Styles";
constexpr std::string_view kMoods = "Moods";
constexpr std::string_view kHooks = "Hooks & Ad-libs";
constexpr std::string_view kCreative = "Creative";
constexpr std::string_view kSynth = "Synth & Vintage";
constexpr std::string_view kModulation = "Modulation";
constexpr std::string_view kMovieFx = "Movie FX";
constexpr std::string_view kUtility = "Utility";

'''
    tail = '''}};

}  // namespace

std::span<const FactoryPreset> factory_presets() {
  static const packed::Unpacked table(kTable);
  return table.rows();
}

// No alias rows ship: the product carries no names of real singers or bands, and no older
// version saved names that would need rescuing.
std::span<const StyleAlias> style_aliases() { return {}; }

}  // namespace kavo::presets
'''
    body = "\n".join(arrays) + "\n\nconstexpr std::array<packed::Row, kFactoryPresetCount> kTable = {{\n"
    body += "\n".join(table) + "\n"
    return head + body + tail


GROUP_IDENT = {
    "metal": "kMetalList", "punk": "kPunkList", "alternative": "kAlternativeList", "Korean pop": "kKoreanPopList",
    "Korean hip-hop": "kKoreanHipHopList", "melodic trap": "kMelodicTrapList", "street rap": "kStreetRapList",
    "rage": "kRageList", "moody R&B": "kMoodyRBList", "pop": "kPopList", "reggaeton": "kReggaetonList",
    "female rap": "kFemaleRapList", "silky R&B": "kSilkyRBList", "power vocal": "kPowerVocalList",
    "intimate pop": "kIntimatePopList", "country": "kCountryList",
}
BEGIN = "// ---- group lists written by tools/kavo-presets/factory_content.py ----\n"
END = "// ---- end of the written group lists ----\n"


def write_groups(text, lists):
    parts = []
    for label, vals in lists:
        lines = []
        line = "   "
        for k, x in vals:
            item = f' {{"{k}", {lit(x)}}},'
            if len(line) + len(item) > 116:
                lines.append(line)
                line = "   "
            line += item
        lines.append(line)
        parts.append(f"// {label}\nconstexpr PresetValue {GROUP_IDENT[label]}[] = {{\n" + "\n".join(lines) + "\n};")
    block = BEGIN + "\n".join(parts) + "\n" + END
    if BEGIN in text:
        a = text.index(BEGIN)
        b = text.index(END) + len(END)
        text = text[:a] + block + text[b:]
    else:
        anchor = "constexpr std::string_view kClassicRockExtra"
        a = text.index(anchor)
        text = text[:a] + block + "\n" + text[a:]
    for label, ident in GROUP_IDENT.items():
        text = re.sub(r'(\{"' + re.escape(label) + r'", \d+, \w+, \w+, )(\{\}|\w+)(\})', r"\g<1>" + ident + r"\3",
                      text)
    return text


def main():
    check = sys.argv[1:] == ["--check"]
    rows = all_rows()
    if len(rows) != 690:
        sys.exit(f"expected 690 rows, built {len(rows)}")
    table_path = os.path.join(ROOT, "kavo/presets/factory_table.cpp")
    groups_path = os.path.join(ROOT, "kavo/presets/style_group_table.cpp")
    with open(groups_path, encoding="utf-8") as f:
        groups_now = f.read()
    with open(table_path, encoding="utf-8") as f:
        table_now = f.read()
    wanted = {table_path: write_table(rows), groups_path: write_groups(groups_now, group_lists())}
    current = {table_path: table_now, groups_path: groups_now}
    stale = [path for path, text in wanted.items() if current[path] != text]
    if check:
        for path in stale:
            print(f"{os.path.relpath(path, ROOT)} differs from the authoring tables: run {sys.argv[0]}")
        sys.exit(1 if stale else 0)
    for path in stale:
        with open(path, "w", encoding="utf-8") as f:
            f.write(wanted[path])


if __name__ == "__main__":
    main()
