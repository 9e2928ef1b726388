# Read by CTest after the test cases are listed: gives the slowest of them a cost, so that they start first. CTest
# orders a run by cost, and only learns the costs by timing a run, so in a fresh build folder the whole-level cases,
# which come late in the list, would otherwise start last and keep the run going long after the other cores are idle.
# The figures are rough seconds under the sanitizers; only their order matters, and a case that matches none here
# keeps the time CTest measured for it.
set(ZorvekTestCosts
    "^LevelPlay/WholeLevel\\." 300
    "^LevelFrameBudget\\." 280
    "^LevelPlay\\.TheSameSeed" 230
    "^LevelPlay\\.ALevelDrawn" 60
    "^LevelEndJourney\\.TheBonusLevel" 150
    "^MenuJourney\\.AWonLevel" 110
    "^LevelPlay/EveryIsland\\." 100
    "^InLevelScreen\\.TheClockRuns" 70
    "^(Kills|Monkey|Damage)/" 60
    "^Audio/ShippedMusic\\." 60
    "^CancelledAdJourney/" 45
    "^LevelEndJourney/DeathJourney\\." 35
    "^Saves/HostileValues\\." 45
    "^Audio/ShippedSound\\..*/ZK_(Main_Menu|Gameplay_Background)" 35)

foreach(test IN LISTS zorvek_tests_TESTS)
    set(remaining ${ZorvekTestCosts})
    while(remaining)
        list(POP_FRONT remaining pattern cost)
        if(test MATCHES "${pattern}")
            set_tests_properties("${test}" PROPERTIES COST ${cost})
            break()
        endif()
    endwhile()
endforeach()
