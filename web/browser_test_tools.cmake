# Installs the browser tests' helper, playwright-core, from the pinned package-lock.json into
# FOLDER, with npm from the registry; once installed it is kept until the lock file changes. Run
# by the tests (and the screenshot target), never by the build: the page needs nothing from npm.
# Usage: cmake -DNPM=... -DSOURCE=web -DFOLDER=... -P browser_test_tools.cmake
cmake_policy(VERSION 3.25)
set(stamp ${FOLDER}/node_modules/.package-lock.json)
if(EXISTS ${stamp} AND NOT ${SOURCE}/package-lock.json IS_NEWER_THAN ${stamp}
   AND NOT ${SOURCE}/package.json IS_NEWER_THAN ${stamp})
  return()
endif()
if(NOT NPM)
  message(FATAL_ERROR "npm, which installs the browser tests' playwright-core, is not installed "
                      "(Debian's package npm): the browser tests cannot run.")
endif()
file(MAKE_DIRECTORY ${FOLDER})
file(COPY ${SOURCE}/package.json ${SOURCE}/package-lock.json DESTINATION ${FOLDER})
execute_process(COMMAND ${NPM} ci --ignore-scripts --no-audit --no-fund --loglevel=error
                WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "npm could not install playwright-core, which the browser tests need, from "
                      "the npm registry (is it out of reach?): the browser tests cannot run. The "
                      "page itself is built, and so are the packages.")
endif()
