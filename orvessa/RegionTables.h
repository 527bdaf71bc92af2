// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fixed data of the twenty regions of Orvessa, in catalogue order (alphabetical by
// region name); the index 0-19 is a region's identity everywhere in the program.
// Header-only and free of Qt, so the asset generator checks the pictures against the very
// numbers the windows use.

namespace regions {

inline constexpr int Count = 20;

struct Region
{
    const char *name;     // also the file name of its picture, plus ".gif"
    const char *capital;
    short fillX, fillY;   // a pixel inside the region on the 358 x 423 outline map
};

inline constexpr Region Catalogue[Count] = {
    {"Abruzzo", "L'Aquila", 200, 200},
    {"Basilicata", "Potenza", 269, 245},
    {"Calabria", "Catanzaro", 300, 304},
    {"Campania", "Napoli", 218, 235},
    {"Emilia Romagna", "Bologna", 100, 100},
    {"Friuli Venezia Giulia", "Trieste", 198, 29},
    {"Lazio", "Roma", 170, 200},
    {"Liguria", "Genova", 50, 110},
    {"Lombardia", "Milano", 100, 50},
    {"Marche", "Ancona", 200, 170},
    {"Molise", "Campobasso", 218, 225},
    {"Piemonte", "Torino", 50, 100},
    {"Puglia", "Bari", 301, 255},
    {"Sardegna", "Cagliari", 51, 255},
    {"Sicilia", "Palermo", 200, 372},
    {"Toscana", "Firenze", 100, 120},
    {"Trentino Alto Adige", "Trento", 125, 29},
    {"Umbria", "Perugia", 170, 170},
    {"Valle d'Aosta", "Aosta", 30, 50},
    {"Veneto", "Venezia", 154, 29},
};

// The parts of the map a class learns one at a time, as a lesson plan has them: this week
// the north, next week the centre. Each region belongs to exactly one part, by where it lies
// on the map:
// - North: the eight regions from the western Alps to the eastern border and down to the
//   Apennine ridge (Valle d'Aosta, Piemonte, Liguria, Lombardia, Trentino Alto Adige,
//   Veneto, Friuli Venezia Giulia, Emilia Romagna); every one lies above Toscana and Marche.
// - Centre: the six regions of the peninsula's middle band, from Toscana and Marche down to
//   Lazio, Abruzzo and Molise; Abruzzo and Molise lie beside Lazio, above Campania and
//   Puglia, so they are learnt with the band they stand in.
// - South and islands: the six regions of the peninsula's foot and the two islands
//   (Campania, Puglia, Basilicata, Calabria, Sicilia, Sardegna); Sardegna lies level with
//   Lazio but across the sea, and is learnt with Sicilia as the other island.
// Eight, six and six: none too long for a young child's round.
enum class MapPart : unsigned char { North, Centre, South };
inline constexpr int PartCount = 3;

inline constexpr MapPart PartOf[Count] = {
    MapPart::Centre, // Abruzzo
    MapPart::South,  // Basilicata
    MapPart::South,  // Calabria
    MapPart::South,  // Campania
    MapPart::North,  // Emilia Romagna
    MapPart::North,  // Friuli Venezia Giulia
    MapPart::Centre, // Lazio
    MapPart::North,  // Liguria
    MapPart::North,  // Lombardia
    MapPart::Centre, // Marche
    MapPart::Centre, // Molise
    MapPart::North,  // Piemonte
    MapPart::South,  // Puglia
    MapPart::South,  // Sardegna
    MapPart::South,  // Sicilia
    MapPart::Centre, // Toscana
    MapPart::North,  // Trentino Alto Adige
    MapPart::Centre, // Umbria
    MapPart::North,  // Valle d'Aosta
    MapPart::North,  // Veneto
};

constexpr int regionsIn(MapPart part)
{
    int n = 0;
    for (MapPart p : PartOf)
        n += p == part ? 1 : 0;
    return n;
}

// Positions in twips (Left, Top) of the small 200 x 200 twip buttons that stand on the map.
// Each stands wholly inside its region on the map of data/orvessa-map.json, except where the
// region is narrower than a button (Liguria, Molise, Valle d'Aosta): there it sticks out as
// little as it can, the capital's button staying close to its capital. The asset generator
// checks this (orvessa-assetgen --check).
struct TwipsPoint
{
    short left, top;
};

inline constexpr int ButtonSizeTwips = 200;

// "Colora le regioni": one button on each region.
inline constexpr TwipsPoint RegionButtons[Count] = {
    {3120, 2880}, {4080, 3840}, {4275, 5055}, {3360, 3585}, {1920, 1440},
    {2640, 480},  {2640, 3120}, {405, 1755},  {1320, 840},  {2760, 2160},
    {3465, 3225}, {360, 1080},  {4545, 3645}, {840, 3960},  {3360, 5640},
    {1920, 2160}, {1920, 240},  {2430, 2325}, {165, 705},   {2160, 840},
};

// "Capoluoghi di regione": one button at each regional capital.
inline constexpr TwipsPoint CapitalButtons[Count] = {
    {2940, 2775}, {4005, 3765}, {4425, 4710}, {3270, 3585}, {2055, 1500},
    {2745, 585},  {2430, 3060}, {1005, 1500}, {1185, 930},  {2805, 2130},
    {3465, 3225}, {360, 1080},  {4440, 3600}, {930, 4545},  {2850, 5460},
    {1740, 1950}, {1845, 495},  {2430, 2295}, {165, 705},   {2220, 900},
};

// "Ricostruisci l'Orvessa": the drop zone of each region, its bounding box on the map
// (Left, Top, Width, Height in twips). A region's picture is placed at the zone's corner,
// so no part of the region may lie above or left of it.
struct TwipsRect
{
    short left, top, width, height;
};

inline constexpr TwipsRect DropZones[Count] = {
    {2760, 2385, 870, 930},   {3750, 3540, 900, 810},   {3915, 4140, 960, 1485},
    {3000, 3330, 1110, 990},  {1035, 1140, 1680, 1035}, {2400, 270, 840, 765},
    {1965, 2520, 1320, 1095}, {285, 1455, 1275, 555},   {735, 300, 1395, 1200},
    {2295, 1860, 930, 840},   {3150, 3030, 615, 495},   {0, 375, 1200, 1515},
    {3585, 3000, 1770, 1380}, {285, 3330, 1320, 1770},  {2265, 5145, 1905, 1110},
    {1200, 1500, 1365, 1470}, {1575, 0, 975, 930},      {2160, 2055, 780, 825},
    {45, 555, 705, 525},      {1740, 285, 1110, 1155},
};

} // namespace regions
