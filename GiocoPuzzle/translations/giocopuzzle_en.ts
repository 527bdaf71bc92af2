<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Testi</name>
    <message>
        <source>Puzzle risolto</source>
        <translation>Puzzle solved</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>posto vuoto</source>
        <translation>empty place</translation>
    </message>
    <message>
        <source>tessera al suo posto</source>
        <translation>tile in its place</translation>
    </message>
    <message>
        <source>tessera fuori posto</source>
        <translation>tile out of place</translation>
    </message>
    <message>
        <source>%1, scelta</source>
        <translation>%1, chosen</translation>
    </message>
    <message>
        <source>%1: casella %2 di %3, riga %4, colonna %5, %6</source>
        <translation>%1: square %2 of %3, row %4, column %5, %6</translation>
    </message>
    <message>
        <source>Un puzzle: le sue tessere non sono ancora state mescolate.</source>
        <translation>A puzzle: its tiles have not been shuffled yet.</translation>
    </message>
    <message>
        <source>Un puzzle di %1 righe e %2 colonne: scegli una tessera e poi un&apos;altra per scambiarle di posto.</source>
        <translation>A puzzle of %1 rows and %2 columns: choose a tile, then another, to swap them.</translation>
    </message>
    <message>
        <source>Un puzzle di %1 righe e %2 colonne: fai scivolare una tessera accanto al posto vuoto.</source>
        <translation>A puzzle of %1 rows and %2 columns: slide a tile next to the empty place into it.</translation>
    </message>
    <message>
        <source>Il puzzle è risolto!</source>
        <translation>The puzzle is solved!</translation>
    </message>
    <message>
        <source>%1 tessere su %2 sono al loro posto.</source>
        <translation>%1 of %2 tiles are in their places.</translation>
    </message>
    <message>
        <source>Le frecce muovono il riquadro, Spazio o Invio muove la tessera.</source>
        <translation>The arrow keys move the cursor; Space or Enter moves the tile.</translation>
    </message>
</context>
</TS>
