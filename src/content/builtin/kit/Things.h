/*
 * Gives readable names to the strings that the kit's methods take: a thing::Key picks a template
 * from the catalogue, a look::Name a material. Both are plain const char*, so the compiler accepts
 * one in place of the other, and a key without an object shows up only when templateOf() throws. A
 * Piece stores the bare pointer. Literals last as long as the program, but a key composed at run
 * time must outlive the blueprint. Some keys are built into the kit, such as brickBlock in block()
 * and floorTile in tiles(), so changing their strings affects all callers.
 */
#pragma once

/// The catalogue's keys, by what a recipe would call them. Any other key will do as well.
namespace taltrove::builtin::thing {

using Key = const char*;

// Building
inline constexpr Key brickBlock = "QdiBlock50x25x50", wedge = "QdiTrianglex50x50x25", floorTile = "QdiTile01",
                     wallTile = "QdiTile02", roofSlope = "QdiRoof01", sandCube = "QdiCubeSand";
// The kit's deck() relies on how woodPanel is modelled: upright, with its thickness on z. Another
// template in its place must be shaped the same way.
inline constexpr Key greenPanel = "Qd_WallGreenMetal", whitePanel = "Qd_WallWhiteMetal",
                     louvredPanel = "Qd_WallWhiteMetalHorizontal", woodPanel = "WoodWall";
// For woodenBeam the long side must be x, since timber() fits the length there and tilts the beam
// afterwards. The kit's railings() stretches railing to parts of about 2 m at most.
inline constexpr Key ironColumn = "IronColon", girder = "IronScaffoldingHorizontal", steelPost = "MetalBorder",
                     steelRail = "MetalBorderHorizontal", railing = "GroundMetalBorder", ladder = "QdStairs01",
                     woodenBeam = "Timber";
// The last three strings differ only in their final digit, so a slip there may bring up another
// slab instead of an error.
inline constexpr Key concreteSlab = "GroundConcrete", stripedSlab = "GroundStrip", crossedSlab = "GroundRed03",
                     hatchedSlab = "GroundRed04", spottedSlab = "GroundRed05";
// Placed::opened() writes to the object's QdItemUse, so it may be called only on those whose
// template has one.
inline constexpr Key plankDoor = "QdiDoorPlank01", bracedDoor = "QdiDoorPlank02", serviceDoor = "MetalDoorSmall",
                     vaultDoor = "MetalDoor", casement = "QdiWindow02", pane = "QdWallGlass",
                     levelPane = "QdWallGlassGor100x100";

// Lamps. A bullet breaks those of the first line, which costs ten points.
inline constexpr Key lantern = "QdiLamp01_cylindr", globeLamp = "QdiLamp02_sphere",
                     ceilingGlobe = "QdiLamp02Roof_sphere";
// Out of doors, follow put() with litAfterDark(), after the blueprint's hour and doesTimePass are
// set, as it reads both at once. Like switchedOff(), it needs a QdItemUse on the lamp.
inline constexpr Key tripodLight = "QdiLight01_Triangel", floorLight = "QdiLight02_ConstructionFloor",
                     cagedBulb = "CableLight", pendant = "CeilingCableLight", stripLight = "WorkLight";

// Furniture
inline constexpr Key table = "QdiStol01", roundTable = "QdiStol02", chair = "QdiChair02",
                     foldingChair = "FoldingChair_01", officeChair = "QdiChair03", armchair = "QdiChair04Br",
                     stool = "QdiChair05Br", sofa = "QdiDivan01", mattress = "QdiMatras01", cabinet = "QdiTumba01",
                     drawers = "QdiTumba02", wardrobe = "QdiShkaf01", sideboard = "QdiServant01", sink = "QdiMoyka01",
                     bath = "QdiVanna01", waterCooler = "Aquarius", chest = "QdiChest01", mug = "CoffeeMug",
                     thermos = "CoffeeThermos", newspaper = "NewsPaper";

// Stores
inline constexpr Key redDrum = "QdiBarrel", oilDrum = "BarrelBlack", blueDrum = "BarrelBlue", crate = "WoodenBox",
                     slattedCrate = "QdiBox01Crate", longCrate = "QdiBox03Crate", ammoBox = "QdiBox04Military",
                     armyBox = "MilitaryBox", hazardBox = "RadioactiveBox", carton = "CardboardBox",
                     pallet = "WoodPalette", boards = "ThinBoards", waterTank = "WaterTank",
                     generator = "PowerGenerator", redFuelCan = "Gascan_Red", rack = "Shelf",
                     bigRack = "YellowFieldBig", tarpaulin = "YellowCurtainGround", garbageBag = "GarbageBag",
                     beachBall = "QdiBall";
// The arrow on a signpost() is arrowSign, hung by its top edge at a scale of 1.3.
inline constexpr Key arrowSign = "WoodenPlate", exitSign = "Exit", numberSign = "RadioActiveSignNumber",
                     flag = "flag_team";

// Nature
inline constexpr Key boulder = "QdiRock01i01", crag = "QdiRock01i02";
// Use plant() rather than put() for variety: a scale of 1 then comes out between 0.85 and 1.15. A
// template whose item sets isYPositionDown stands by its origin, not by its lowest point, which
// leaves the roots below ground.
inline constexpr Key birch = "QdiTree1", oak = "QdiTree2", poplar = "QdiTree3", willow = "QdiTree4", pine = "QdiTree5",
                     appleTree = "QdiTree6", cherryTree = "QdiTree8", palm = "QdiTree10", linden = "TreeBroadleaf",
                     elm = "MpTree01Summer", bareElm = "MpTree01Winter", spruce = "QdSpruce1",
                     youngSpruce = "QdSpruce2", blueSpruce = "QdSpruce3", greenMaple = "QdiTreeBroadLeaf01a3",
                     yellowMaple = "QdiTreeBroadLeaf01b1", orangeMaple = "QdiTreeBroadLeaf01b2",
                     redMaple = "QdiTreeBroadLeaf01b3", crimsonMaple = "QdiTreeBroadLeaf01b4";
// In scatter() and row() the kinds take turns, so repeating a key makes it more common: roundBush
// twice and shrub once, over nine places, gives six and three.
inline constexpr Key roundBush = "QdiTreeBush01", tallBush = "QdiTreeBush02", shrub = "QdiBush2",
                     floweringBush = "QdiBush3", berryBush = "QdiBush5";
// In a planter() the scale follows the bed's depth: 0.6 times 0.5 m gives 0.3.
inline constexpr Key fern = "QdiGrass01Fern01", treeFern = "QdiFern1", seedling = "QdiGrass02Plant03",
                     reed = "QdiGrass02Plant02", dryReed = "QdiGrass02Plant02_dry", burdock = "QdiGrass03Mplant01",
                     dryBurdock = "QdiGrass03Mplant01_dry", thistle = "QdiGrass03Mplant02";

// Targets that burst, and count as hits
inline constexpr Key wineBottle = "QdBottleWine01", waterBottle = "QdBottleWater02", beerBottle = "QdBottleBeer03",
                     oilBottle = "QdBottleOliveOil04", vanillaBottle = "QdBottleVanillaExtract05",
                     sodaCan = "QdCanSoda01", soupTin = "QdCannedTomatoSoup02", juiceCarton = "QdPackJuice01",
                     cerealBox = "QdPackCereal02", apple = "Aple1", skittle = "QdKegel01", vase = "QdVase01";
// The front is turned to someone who looks along the plot's heading. To show a face to a player
// who comes from the other side, turn the plot by 180 degrees first.
inline constexpr Key grinningPumpkin = "QdPumpkin_zug_01", wickedPumpkin = "QdPumpkin_zug_02",
                     startledPumpkin = "QdPumpkin_zug_03", laughingPumpkin = "QdPumpkin_zug_04",
                     sadPumpkin = "QdPumpkin_zug_05";
inline constexpr Key ruby = "Diamond1", sapphire = "Diamond2", emerald = "Oktaider1", goldStar = "Star1";
// To stack these, chain the calls: put() returns the top of what it placed, and the next thing
// stands on that.
inline constexpr Key platedCanister = "QdSCiFiBarrel_TriPlatesS", canister = "QdSCiFiBarrel_StandardS",
                     powerCube = "QdSCiFiBarrel_BoxGreyS", wideCanister = "QdSCiFiBarrel_WideS";
inline constexpr Key targetBall = "QdiTargetBall", rubberBall = "QdiTargetBallRubber";

// Paper, which only scores, and machines
inline constexpr Key paperTarget = "QdiTarget01", popUpTarget = "QdiPopUpTarget01", cannon = "QdTargetTurret_1",
                     airCannon = "QdTargetTurret_2", carouselCube = "QdiCaruselCub";

// Guns. What they hold is added to a level's shots.
inline constexpr Key assaultRifle = "Ak-47", carbine = "M4A1rifle", battleRifle = "Scar", machineGun = "MachineGun_00",
                     marksmanRifle = "SVD", boltActionRifle = "L96A1", heavyRifle = "ksvk";

}  // namespace taltrove::builtin::thing

/// The names of materials, in the same way.
namespace taltrove::builtin::look {

using Name = const char*;

// For blocks
inline constexpr Name redBrick = "QdiMatBrick01", orangeBrick = "QdiMatBrick02", brownBrick = "QdiMatBrick03",
                      yellowBrick = "QdiMatBrick04", whiteBrick = "QdiMatBrick05", oldBrick = "QdiMatBrick06",
                      breezeBlock = "QdiMatBrick07", blueBrick = "QdiMatBrick08", darkRedBrick = "QdiMatBrick09",
                      pinkBrick = "QdiMatBrick11", greenBrick = "QdiMatBrick12";
inline constexpr Name whitewash = "QdiMatBrickDuab01", ochrePlaster = "QdiMatBrickDuab04",
                      bluePlaster = "QdiMatBrickDuab07", concrete = "QdiMatBrickDuab08";
// Here fieldstone is also what the legs of shelf() and bench() are made of, and warmRubble is the
// default for planter(). Mind that slate is meant for blocks and slates, further down, for roofs;
// the compiler takes either.
inline constexpr Name fieldstone = "QdiMatBrickStone01", sandstone = "QdiMatBrickStone02", slate = "QdiMatBrickStone03",
                      warmRubble = "QdiMatBrickStone04", cobbles = "QdiMatBrickStone05", redRock = "QdiMatBrickStone06",
                      limestone = "QdiMatBrickStone07", castleStone = "QdiMatBrickWall01",
                      mossyStone = "QdiMatBrickWall02";

// For tiles
inline constexpr Name gravel = "QdiMatTile01", pearl = "QdiMatTile02", goldMosaic = "QdiMatTile03",
                      redMosaic = "QdiMatTile04", opal = "QdiMatTile06", greenMosaic = "QdiMatTile07",
                      blueMosaic = "QdiMatTile09", marble = "QdiMatTile10", chequers = "QdiMatTile11",
                      terracotta = "QdiMatTile12", octagons = "QdiMatTile13", greenFlowers = "QdiMatTile14",
                      flagstones = "QdiMatTile15", blueFlowers = "QdiMatTile16";

// For roofs, for balls and gems, for panes, for wooden doors, and for paper targets
inline constexpr Name clayTiles = "QdiMatRoof01", slates = "QdiMatRoof02";
inline constexpr Name red = "QdiMatRed01", blue = "QdiMatBlu01", green = "QdiMatGreen01", yellow = "QdiMatYel01";
// The numbers in these strings have gaps, so copy a new name whole instead of counting on from the
// last.
inline constexpr Name clearGlass = "Glass1_st", blueGlass = "Glass2_st", greenGlass = "Glass3_st",
                      amberGlass = "Glass5_st", stainedGlass = "Glass13_st";
inline constexpr Name oldPlanks = "QdiDoor03Mat";
// These are the faces for popUp() and paperOnPosts(). Their strings count from 00, so the second
// constant is 01, not 02.
inline constexpr Name blackRings = "QdiTarget00Mat", greenRings = "QdiTarget01Mat", boldRings = "QdiTarget02Mat",
                      redRings = "QdiTarget03Mat", silhouette = "QdiTarget04Mat", dartboard = "QdiTarget05Mat",
                      rosette = "QdiTarget06Mat";

}  // namespace taltrove::builtin::look
