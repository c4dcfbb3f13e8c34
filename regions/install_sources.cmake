# Installs the holiday sources that package-lock.json pins into the folder
# CACHE (once: an installed folder is kept and used offline afterwards).
#   cmake -DNPM=... -DSOURCE=<folder with package.json> -DCACHE=<folder> -P install_sources.cmake
# The folder is made under a temporary name and renamed into place, so that
# a build that stops half way leaves none behind that looks complete.
if(EXISTS "${CACHE}/node_modules/.daytab-complete")
  return()
endif()
string(RANDOM LENGTH 8 suffix)
set(work "${CACHE}.partial-${suffix}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(COPY "${SOURCE}/package.json" "${SOURCE}/package-lock.json" DESTINATION "${work}")
execute_process(COMMAND "${NPM}" ci --ignore-scripts --prefer-offline --no-audit --no-fund --loglevel=error
                WORKING_DIRECTORY "${work}" RESULT_VARIABLE failed)
if(failed)
  file(REMOVE_RECURSE "${work}")
  message(FATAL_ERROR "npm ci could not install the holiday sources of ${SOURCE}/package-lock.json into ${CACHE}: "
                      "without a network, the npm cache (~/.npm) or an installed ${CACHE} is needed.")
endif()
file(TOUCH "${work}/node_modules/.daytab-complete")
# Another build may have filled the folder meanwhile: it is kept as it is,
# since that build may be reading it.
if(EXISTS "${CACHE}/node_modules/.daytab-complete")
  file(REMOVE_RECURSE "${work}")
  return()
endif()
file(REMOVE_RECURSE "${CACHE}")
file(RENAME "${work}" "${CACHE}")
